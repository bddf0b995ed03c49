#pragma once

#include <QString>

// What an event window of the sending program hands the sending form when its
// user presses "Envia pro eSocial": the event ("S-1020") and, for the windows
// of one row (a worker, a pay statement), that row's key. It travels as the
// text of the eSocial dispatcher's code kCodigoEnviaDoFormulario, so the
// windows build and run without the sending form, which registers that code.
struct TPedidoDeEnvio {
  QString Evento;  // "S-1000" ... "S-2299"
  QString Chave;   // empty: every waiting row of the event's table

  // "S-2200|15", or "S-1020" without a key.
  QString Texto() const { return Chave.isEmpty() ? Evento : Evento + QLatin1Char('|') + Chave; }
  static TPedidoDeEnvio DoTexto(const QString& texto) {
    const qsizetype barra = texto.indexOf(QLatin1Char('|'));
    if (barra < 0) return {texto.trimmed(), QString()};
    return {texto.left(barra).trimmed(), texto.mid(barra + 1).trimmed()};
  }
  // The group of the lot it goes in, as the sending form's rdgGrupo names
  // them: table events first, then the non-periodic, then the periodic.
  QString Grupo() const {
    if (Evento == QLatin1String("S-1200") || Evento == QLatin1String("S-1210")) return QStringLiteral("Periódicos.");
    if (Evento == QLatin1String("S-2200") || Evento == QLatin1String("S-2300") || Evento == QLatin1String("S-2299"))
      return QStringLiteral("Não periódicos");
    return QStringLiteral("Iniciais ou Tabelas ");
  }
};
