/*
 * Builds, reads back and loads from INI the part that table events have in common.
 * MontaEventoDeTabela writes the shared frame and calls the derived class back for the entry's key
 * and data, and LeINI fills the shared fields before handing the reader to LeSecoesINI.
 * ModoLancamento steers both directions, so it must be set before either callback runs. The XML
 * readers touch just the elements they find.
 */
#include "esocial/framework/EventoDeTabela.h"

#include "esocial/dfe/Entidades.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/LeitorINI.h"

TEventoDeTabela::TEventoDeTabela(TComponenteeSocial* componente) : TeSocialEvento(componente) {}

TContextoDaTabela TEventoDeTabela::Contexto() const {
  return {VersaoDF, ideEmpregador.tpInsc,
          ComponenteeSocial()->Configuracoes().Geral().TipoEmpregador == TEmpregador::teOrgaoPublico};
}

bool TEventoDeTabela::MontaEventoDeTabela(const QString& elemento, const QString& grupoInfo,
                                          const std::function<void(const TContextoDaTabela&)>& identificacao,
                                          const std::function<void(const TContextoDaTabela&)>& dados,
                                          const TIdePeriodo* novaValidade) {
  // The XML is about to come from the objects again, so the event no longer stands for a text it
  // was loaded from.
  CarregadoDeXML = false;
  return MontaXML(
      elemento, ideEmpregador, [this] { GeraIdeEvento(ideEvento); },
      [&] {
        const TContextoDaTabela contexto = Contexto();
        Gerador.EscreveGrupo(grupoInfo);
        AbreModoLancamento(ModoLancamento);
        identificacao(contexto);
        // An exclusao stops after the key. An alteracao writes key, data and then novaValidade, if
        // that period was ever created; an inclusao ignores a novaValidade even when one exists.
        if (ModoLancamento != tpModoLancamento::vexclusao) {
          dados(contexto);
          if (ModoLancamento == tpModoLancamento::valteracao && novaValidade != nullptr)
            GeraIdePeriodo(*novaValidade, QStringLiteral("novaValidade"));
        }
        FechaModoLancamento(ModoLancamento);
        Gerador.EscreveGrupo(QLatin1Char('/') + grupoInfo);
      });
}

void TEventoDeTabela::LeNovaValidade(const TLeitorINI& ini, TIdePeriodo& periodo) {
  periodo.iniValid = ini.Texto(QStringLiteral("novaValidade"), QStringLiteral("iniValid"));
  periodo.fimValid = ini.Texto(QStringLiteral("novaValidade"), QStringLiteral("fimValid"));
}

void TEventoDeTabela::LeIdentificacaoDoXML(const TElementoXml* ide, const TElementoXml* empregador) {
  bool ok = false;
  if (ide != nullptr) {
    if (const TElementoXml* e = ide->Filho(u"procEmi")) ideEvento.procEmi = StrToProcEmi(ok, e->Conteudo().trimmed());
    if (const TElementoXml* e = ide->Filho(u"verProc")) ideEvento.verProc = dfe::DecodificaEntidades(e->Conteudo());
  }
  if (empregador != nullptr) {
    if (const TElementoXml* e = empregador->Filho(u"tpInsc"))
      ideEmpregador.tpInsc = StrToTpInsc(ok, e->Conteudo().trimmed());
    if (const TElementoXml* e = empregador->Filho(u"nrInsc")) ideEmpregador.nrInsc = e->Conteudo().trimmed();
  }
}

void TEventoDeTabela::LeNovaValidadeDoXML(const TElementoXml& grupo, TIdePeriodo& periodo) {
  if (const TElementoXml* e = grupo.Filho(u"iniValid")) periodo.iniValid = e->Conteudo().trimmed();
  if (const TElementoXml* e = grupo.Filho(u"fimValid")) periodo.fimValid = e->Conteudo().trimmed();
}

bool TEventoDeTabela::LeINI(const QString& textoOuArquivo, bool assina) {
  TLeitorINI ini(textoOuArquivo);
  ini.LeIdentificacao(*this);
  // Read before LeSecoesINI, whose implementations branch on it to decide which sections to read.
  ModoLancamento = ini.Codigo(ini.PrimeiraSecao(), QStringLiteral("ModoLancamento"), StrToModoLancamento,
                              QStringLiteral("inclusao"));
  ini.LeIdeEvento(ideEvento);
  ini.LeIdeEmpregador(ideEmpregador,
                      ComponenteeSocial()->Configuracoes().Geral().TipoEmpregador == TEmpregador::teOrgaoPublico);
  LeSecoesINI(ini);
  if (assina) {
    ini.Conclui(*this);
  } else {
    GeraXML();
    // Without signing, the alerts gathered while reading the INI are appended here, after the
    // build, to those of the writer.
    Gerador.ListaDeAlertas += ini.Alertas();
  }
  return true;
}
