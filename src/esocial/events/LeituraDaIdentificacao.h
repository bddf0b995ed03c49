#pragma once

// The identification groups every event reads the same way from INI and from
// its XML: ideEvento and ideEmpregador.
#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/LeitorINI.h"

// procEmi ("1") and verProc.
void LeIdeEvento(TLeitorDeGrupos& leitor, TIdeEvento& ideEvento);
// indRetif ("1"), nrRecibo and, when the event has it, indGuia; then LeIdeEvento.
void LeIdeEvento2(TLeitorDeGrupos& leitor, TIdeEvento2& ideEvento, bool comIndGuia);
// The period of a periodic event, indApuracao ("1") and perApur, then
// LeIdeEvento2 with indGuia.
void LeIdeEvento3(TLeitorDeGrupos& leitor, TIdeEvento3& ideEvento);
// indApuracao ("1"), perApur and indGuia, then LeIdeEvento.
void LeIdeEvento4(TLeitorDeGrupos& leitor, TIdeEvento4& ideEvento);
// tpInsc ("1") and nrInsc; OrgaoPublico is the settings' employer kind.
void LeIdeEmpregador(TLeitorDeGrupos& leitor, TIdeEmpregador& ideEmpregador, bool orgaoPublico);
// cpfTrab, nisTrab, matricula and codCateg (0) of ideVinculo.
void LeIdeVinculo(TLeitorDeGrupos& leitor, TIdeVinculo& ideVinculo);
// cpfTrab, nisTrab and matricula: the events whose text never states the
// category.
void LeIdeVinculoSemCategoria(TLeitorDeGrupos& leitor, TIdeVinculo& ideVinculo);
// nmEmit, ideOC ("1", exact), nrOc and ufOC ("SP") of the issuer of a medical
// certificate.
void LeEmitente(const TFonteDeCampos& fonte, TEmitente& emitente);
// tpInsc ("1") and nrInsc of a group that names an inscription.
void LeInscricao(TLeitorDeGrupos& leitor, const QString& secao, const char* caminho, const TPresenca& presenca,
                 TInscricao& inscricao);

// The start of an event's INI reader: Id and Sequencial of the first section,
// ideEvento through `ideEvento`, and ideEmpregador (OrgaoPublico from the
// settings' employer kind).
template <typename E, typename F>
void LeCabecalhoINI(const TLeitorINI& ini, TLeitorDeGrupos& leitor, E& evento, F ideEvento) {
  ini.LeIdentificacao(evento);
  ideEvento(leitor);
  LeIdeEmpregador(leitor, evento.ideEmpregador,
                  evento.ComponenteeSocial()->Configuracoes().Geral().TipoEmpregador == TEmpregador::teOrgaoPublico);
}
