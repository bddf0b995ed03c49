#include "esocial/framework/ConsultaIdentEvt.h"

#include "esocial/dfe/TextosDFe.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/DataZero.h"

namespace {

QString EspacoDoTipo(TTipoDeConsulta tipo) {
  switch (tipo) {
    case TTipoDeConsulta::tdcTabela: return QStringLiteral("tabela");
    case TTipoDeConsulta::tdcTrabalhador: return QStringLiteral("trabalhador");
    case TTipoDeConsulta::tdcEmpregador: break;
  }
  return QStringLiteral("empregador");
}

}  // namespace

TConsultaIdentEvt::TConsultaIdentEvt() : dtIni(DataZero(), QTime(0, 0)), dtFim(DataZero(), QTime(0, 0)) {}

void TConsultaIdentEvt::Prepara(TTipoDeConsulta tipo, const QString& inscricaoDoEmpregador) {
  TipoDeConsulta = tipo;
  EspacoDeNomes = NameSpaceBaseeSocial() + QStringLiteral("/schema/consulta/identificadores-eventos/") +
                  EspacoDoTipo(tipo) + QStringLiteral("/v1_0_0");
  // Punctuation is no part of the number. A CNPJ goes by its root, whole or
  // already cut to it; anything else is a CPF.
  const QString digitos = dfe::SomenteDigitos(inscricaoDoEmpregador);
  const bool cnpj = digitos.size() == 14 || digitos.size() == 8;
  tpInsc = TpInscToStr(cnpj ? tpTpInsc::v1 : tpTpInsc::v2);
  nrInsc = cnpj ? digitos.left(8) : digitos;
}

QString TConsultaIdentEvt::PeriodoDeApuracao(const QDate& periodo) {
  return QString::number(periodo.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') +
         QString::number(periodo.month()).rightJustified(2, QLatin1Char('0'));
}

bool TConsultaIdentEvt::GeraXML() {
  using T = TTipoCampoXML;
  TGerador& g = Gerador;
  g.ArquivoFormatoXML.clear();
  const qsizetype alertasAntes = g.ListaDeAlertas.size();
  g.EscreveGrupo(QStringLiteral("eSocial xmlns=\"") + EspacoDeNomes + QLatin1Char('"'));
  g.EscreveGrupo(QStringLiteral("consultaIdentificadoresEvts"));
  g.EscreveGrupo(QStringLiteral("ideEmpregador"));
  g.EscreveCampo(T::tcInteiro, QString(), QStringLiteral("tpInsc"), 1, 1, 1, tpInsc);
  // The service sends a CNPJ's 8-digit root: 8 is the schema's minimum.
  g.EscreveCampo(T::tcTexto, QString(), QStringLiteral("nrInsc"), 8, 14, 1, nrInsc);
  g.EscreveGrupo(QStringLiteral("/ideEmpregador"));
  switch (TipoDeConsulta) {
    case TTipoDeConsulta::tdcEmpregador:
      g.EscreveGrupo(QStringLiteral("consultaEvtsEmpregador"));
      g.EscreveCampo(T::tcTexto, QString(), QStringLiteral("tpEvt"), 6, 6, 1, TipoEventoToStr(tpEvt));
      g.EscreveCampo(T::tcTexto, QString(), QStringLiteral("perApur"), 7, 7, 1, perApur);
      g.EscreveGrupo(QStringLiteral("/consultaEvtsEmpregador"));
      break;
    case TTipoDeConsulta::tdcTabela:
      g.EscreveGrupo(QStringLiteral("consultaEvtsTabela"));
      g.EscreveCampo(T::tcTexto, QString(), QStringLiteral("tpEvt"), 6, 6, 1, TipoEventoToStr(tpEvt));
      g.EscreveCampo(T::tcTexto, QString(), QStringLiteral("chEvt"), 1, 100, 0, chEvt);
      g.EscreveCampo(T::tcDataHora, QString(), QStringLiteral("dtIni"), 19, 19, 0, dtIni);
      g.EscreveCampo(T::tcDataHora, QString(), QStringLiteral("dtFim"), 19, 19, 0, dtFim);
      g.EscreveGrupo(QStringLiteral("/consultaEvtsTabela"));
      break;
    case TTipoDeConsulta::tdcTrabalhador:
      g.EscreveGrupo(QStringLiteral("consultaEvtsTrabalhador"));
      g.EscreveCampo(T::tcTexto, QString(), QStringLiteral("cpfTrab"), 11, 11, 1, cpfTrab);
      g.EscreveCampo(T::tcDataHora, QString(), QStringLiteral("dtIni"), 19, 19, 1, dtIni);
      g.EscreveCampo(T::tcDataHora, QString(), QStringLiteral("dtFim"), 19, 19, 1, dtFim);
      g.EscreveGrupo(QStringLiteral("/consultaEvtsTrabalhador"));
      break;
  }
  g.EscreveGrupo(QStringLiteral("/consultaIdentificadoresEvts"));
  g.EscreveGrupo(QStringLiteral("/eSocial"));
  return g.ListaDeAlertas.size() == alertasAntes;
}
