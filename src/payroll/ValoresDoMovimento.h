#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <algorithm>

#include "foundation/Datas.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Valores.h"
#include "foundation/Globais.h"
#include "payroll/DadosDoMovimento.h"

// How the movement data module hands values to the movement tables and takes
// them back: money with four places and decimals with six, as exact text (the
// column's scale rounds them, halves away from zero), empty dates and keys as
// Null.
namespace ValoresDoMovimento {

inline QVariant Dinheiro(const Moeda& valor) { return valor.Texto(4, QLatin1Char('.')); }
inline QVariant Decimal(const TNumeroDecimal& valor) { return valor.TextoFixo(6, QLatin1Char('.')); }
inline QVariant DataOuNulo(const QDate& data) { return DataPreenchida(data) ? QVariant(data) : QVariant(); }
inline QVariant IdOuNulo(qint32 id) { return id > 0 ? QVariant(id) : QVariant(); }

inline TNumeroDecimal DecimalDe(const QVariant& valor) {
  if (valor.isNull()) return TNumeroDecimal();
  return NumeroDoValor(valor);
}

inline QDate DataDe(const QVariant& valor) { return valor.isNull() ? QDate() : valor.toDate(); }

// "YYYYMM" as the last day of that month; null when it is no competence.
inline QDate UltimoDiaDaCompetencia(const QVariant& competencia) {
  // Read at once, without the date format's parser: every save of a month asks.
  const QString texto = competencia.toString().trimmed();
  const auto digito = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
  if (texto.size() != 6 || !std::all_of(texto.cbegin(), texto.cend(), digito)) return QDate();
  const int ano = QStringView(texto).left(4).toInt();
  const int mes = QStringView(texto).mid(4).toInt();
  if (ano <= 0 || mes < 1 || mes > 12) return QDate();
  return UltimoDiaDoMes(QDate(ano, mes, 1));
}

// The columns a save of an entry writes (besides its key and DIGITACAO), and
// their values for one entry of the month.
inline const char* const kColunasDoLancamento[] = {
    "IDFUNCIONARIO", "COMPETENCIA", "TIPOMOVTO", "SUBTIPOMOVTO", "DATA", "IDEVENTO", "DESCRICAO", "TIPO",
    "COEFICIENTE", "VALORCOEFICIENTE", "QUANTIDADE", "TAXA", "VALOR", "BASECALC", "FAIXA", "COMOCALCULOU",
    "IRRF", "INSS", "FGTS", "SALFAMILIA", "RAIS", "CODFPAS", "FERIASTERC", "E13NARESCI", "DIGITADOR",
    "ALTERACAO"};

// MOVTO1.COMOCALCULOU: the calculation's own account of itself is cut to what
// the memo holds, never refused (a long formula must not stop a save).
inline constexpr int kLarguraDoComoCalculou = 2048;

// The values of kColunasDoLancamento for one entry of the month.
inline QVariantList ValoresDoLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& l,
                                 const QDateTime& agora) {
  return {mes.IDFuncionario, DataAAAAMMDD(mes.DataFinal).left(6), mes.TipoMovto, l.SUBTIPOMOVTO,
          DataOuNulo(l.DATA), IdOuNulo(l.IDEVENTO), l.DESCRICAO, l.TIPO, l.COEFICIENTE,
          Dinheiro(l.VALORCOEFICIENTE), Decimal(l.QUANTIDADE), Decimal(l.TAXA), Dinheiro(l.VALOR),
          Dinheiro(l.BASECALC), l.FAIXA, l.COMOCALCULOU.left(kLarguraDoComoCalculou), l.IRRF, l.INSS, l.FGTS,
          l.SALFAMILIA, l.RAIS, l.CODFPAS, l.FERIASTERC, l.E13NARESCI, UsuarioAtual, agora};
}

}  // namespace ValoresDoMovimento
