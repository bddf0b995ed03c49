#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "esocial/dfe/IniEmMemoria.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/TabelasDeCodigoseSocial.h"
#include "esocial/framework/eSocialBase.h"
#include "esocial/framework/eSocialException.h"
#include "foundation/NumeroDecimal.h"

class TeSocialEvento;

// How a numbered list ends: at the first item whose leading key is missing,
// "FIM" or empty; or, for the lists the layout ends only at "FIM", missing or
// "FIM" (a leading key present but empty still makes an item); or, for the
// lists whose end is "FIM" in capitals, empty or exactly "FIM" ("fim" is a value).
enum class TFimDaLista { FimOuVazio, SoFim, FimMaiusculoOuVazio };

// The rules every event's INI reader follows, in one place: the sections and
// keys are matched without regard to case; an empty value keeps the event's
// default; a value the reader cannot take stops the reading ("INI: valor
// inválido em [<seção>] <chave>=<valor>", "INI: data inválida em …") instead
// of becoming the first code, 0 or no date.
class TLeitorINI {
 public:
  // The INI text itself, or the name of its file ("String INI informada não é
  // válida.", "Arquivo: <nome> não encontrado.").
  explicit TLeitorINI(const QString& textoOuArquivo);

  const dfe::TIniEmMemoria& Ini() const { return m_ini; }
  // The first section: the event's element name.
  QString PrimeiraSecao() const;

  // Id and Sequencial of the first section.
  void LeIdentificacao(TeSocial& evento) const;
  // procEmi ("1") and verProc.
  void LeIdeEvento(TIdeEvento& ideEvento) const;
  // indRetif ("1") and nrRecibo, then LeIdeEvento.
  void LeIdeEvento2(TIdeEvento2& ideEvento) const;
  // tpInsc ("1") and nrInsc; OrgaoPublico from the employer kind.
  void LeIdeEmpregador(TIdeEmpregador& ideEmpregador, bool orgaoPublico) const;

  bool Tem(const QString& secao, const QString& chave) const;
  QString Texto(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
  int Inteiro(const QString& secao, const QString& chave, int padrao = 0) const;
  // "." or "," as decimal separator, the other one only grouping thousands
  // ("1.234,56"); 0 when empty. "12x" or "1.2.3" is no amount.
  TNumeroDecimal Decimal(const QString& secao, const QString& chave) const;
  // dd/mm/yyyy; "0" or empty: no date (a null QDate).
  QDate Data(const QString& secao, const QString& chave) const;
  // Through the list's decoder; an empty value is `padrao`.
  template <typename E>
  E Codigo(const QString& secao, const QString& chave, E (*decodifica)(bool&, const QString&),
           const QString& padrao) const {
    QString valor = Texto(secao, chave);
    if (valor.isEmpty()) valor = padrao;
    bool ok = true;
    const E resultado = decodifica(ok, valor);
    if (!ok) Invalido(secao, chave, valor);
    return resultado;
  }

  // The items of a numbered list: the sections `secao` followed by 1, 2… at
  // `largura` digits (1 to 5), read by `le` from the first on, up to the first
  // whose `chave` ends the list as `fim` says, and never past 9, 99, 999,
  // 9999 or 99999 items; a section beyond that is an alert. How many were read.
  int LeLista(const QString& secao, int largura, const QString& chave,
              const std::function<void(const QString& secaoDoItem)>& le,
              TFimDaLista fim = TFimDaLista::FimOuVazio);
  // An optional group, read only when its leading key is filled.
  bool LeGrupo(const QString& secao, const QString& chave, const std::function<void()>& le) const;

  // "INI: valor inválido em [<seção>] <chave>=<valor>".
  [[noreturn]] static void Invalido(const QString& secao, const QString& chave, const QString& valor);

  // What the reading noticed without stopping.
  const QStringList& Alertas() const { return m_alertas; }

  // The end of every reader: the event is built, the alerts of the reading
  // join the writer's, and the document is signed and validated.
  void Conclui(TeSocialEvento& evento) const;

 private:
  dfe::TIniEmMemoria m_ini;
  QStringList m_alertas;
};
