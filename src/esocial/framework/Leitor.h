#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <set>
#include <typeinfo>
#include <utility>

#include "esocial/framework/TipoCampoXML.h"
#include "foundation/NumeroDecimal.h"  // decimals come back as TNumeroDecimal

// 1-based position of `nome` + "=" in `texto` from `inicio`, or failing that of
// `nome` + " "; a name that already ends with "=" is sought as it is. 0 when
// absent.
int PosicaoDoAtributo(const QString& nome, const QString& texto, int inicio = 1);

// Reads values out of an answer, a totalizer or an event by searching its text:
// groups are cut out by their start and end tags into numbered levels (each
// level cut from the one above it), fields and attributes are read from Grupo.
// It takes any document and attributes on the tags it seeks; it does not
// understand equal tag names nested in one another.
class TLeitor {
 public:
  QString Arquivo;
  QString Grupo;
  // Decimal texts as whole numbers of their smallest unit ("5" is 0.05 in a
  // field of two decimals).
  bool FloatIsIntString = false;
  // The largest document read as a whole (LeDocumento), in UTF-8 bytes.
  qint64 TamanhoMaximo = 20 * 1024 * 1024;
  // The values (and groups) the last reading by table (LeDocumento) found no
  // element for, by address and type: a listing shows them empty, never with
  // the value their object starts with.
  mutable std::set<std::pair<const void*, const std::type_info*>> Ausentes;

  // The `ocorrencia`-th group from `tagInicio` to `tagFim` (the start tag when
  // blank) cut out of level `nivel` - 1 (level 0 is Arquivo) and kept at level
  // `nivel` and in Grupo. Not found: empty, and the level keeps what it had.
  // A level outside 1 to 10 raises dfe::EDFeException.
  QString ExtraiGrupo(int nivel, const QString& tagInicio, const QString& tagFim = QString(), int ocorrencia = 1);

  // The element's value from Grupo, tags sought without regard to case:
  // QString for texts, qint64 for integers, TNumeroDecimal for decimals,
  // QDate, QDateTime or QTime for dates and times (the zero date when empty).
  // A kind without a reading rule raises dfe::EDFeException; a malformed date
  // or time, EErroDeConversao.
  QVariant LeCampo(TTipoCampoXML tipo, const QString& tag, const QString& tagParada = QString()) const;
  // An element's text (trimmed here) as LeCampo turns it into a value, for
  // readers that find the element themselves; `tag` only names it in faults.
  QVariant ConverteCampo(TTipoCampoXML tipo, const QString& texto, const QString& tag) const;

  // The attribute's value from Grupo, from `elemento` on when it is given and
  // found; empty when missing or unquoted.
  QString LeAtributo(const QString& nome, const QString& elemento = QString()) const;

  // 1-based position of the last `parte` in `texto`; 0 when absent.
  static int UltimaPosicao(const QString& parte, const QString& texto);

 private:
  QString TextoDoCampo(const QString& tag, const QString& tagParada) const;
  QVariant NumeroDecimal(const QString& texto, int casas) const;

  std::array<QString, 11> m_niveis;
};
