#pragma once

// The worker rows (S2200, S2300): the columns the admission or the start
// without a bond fills, one table each walked by the writer (the worker's own
// columns are shared), and the dependants kept as one text in the row.
#include <QDate>
#include <QString>
#include <vector>

class TCursorDeDados;
class TEvtAdmissao;
class TEvtTSVInicio;
class TLinhaNaInsercao;
class TTabela;
class TTrabalhador;

// One dependant as the row's DEPENDENTES text holds it.
struct TDependenteDaLinha {
  QString TPDEP;
  QString NMDEP;
  QDate DTNASCTO;
  QString CPFDEP;
  QString DEPIRRF;
  QString DEPSF;
  QString INCTRAB;
  friend bool operator==(const TDependenteDaLinha&, const TDependenteDaLinha&) = default;
};
using TDependentesDaLinha = std::vector<TDependenteDaLinha>;

// The worker's dependants in list order: codes, digits of the CPF, S/N.
TDependentesDaLinha DependentesDoTrabalhador(const TTrabalhador& trabalhador);
// The text DEPENDENTES keeps: the XML data packet of the seven fields; an
// empty list gives an empty text.
QString TextoDosDependentes(const TDependentesDaLinha& dependentes);
// Raises EErroDeBanco when the text is no packet of these fields.
TDependentesDaLinha DependentesDoTexto(const QString& texto);

// The admission into the row being inserted or edited (nothing posted). The
// dependants are checked first: a text longer than the column refuses the
// row before any column is written ("Erro: os dependentes de <nome> não
// cabem no registro do eSocial (<n> caracteres; máximo <m>)."). `dependentes`
// gets the dependants written.
void GravaColunasDaAdmissao(TTabela& linha, const TEvtAdmissao& evento, TDependentesDaLinha& dependentes);
// The same for a worker without a bond: post, pay, union office, assignment
// and internship only when the event has them.
void GravaColunasDoInicioSemVinculo(TTabela& linha, const TEvtTSVInicio& evento, TDependentesDaLinha& dependentes);
// The same into a row written by a prepared insert.
void GravaColunasDaAdmissao(TLinhaNaInsercao& linha, const TEvtAdmissao& evento, TDependentesDaLinha& dependentes);
void GravaColunasDoInicioSemVinculo(TLinhaNaInsercao& linha, const TEvtTSVInicio& evento,
                                    TDependentesDaLinha& dependentes);

// A row back into its event, as the writer left it: the groups the writer
// leaves out when empty come back only from their filled columns, the
// numbered columns of a list give one item each that is filled (gaps leave
// no empty item) and DEPENDENTES gives the dependants. A filled code column
// that is no code of its list raises EeSocialException ("Código inválido
// para ..."); a dependants text that cannot be read raises EErroDeBanco.
void LeColunasDaAdmissao(const TCursorDeDados& linha, TEvtAdmissao& evento);
void LeColunasDoInicioSemVinculo(const TCursorDeDados& linha, TEvtTSVInicio& evento);
