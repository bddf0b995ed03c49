#pragma once

// The INI and XML readers of an event whose groups one plan reads from both
// sources (see LeituraDeCampos.h): the plan gets the event, the reader and
// whether the settings' employer is a public body.
#include <QStringView>

#include "esocial/events/LeituraDeCampos.h"
#include "esocial/framework/ComponenteeSocial.h"

template <typename TEvt>
using TPlanoDeLeitura = void (*)(TEvt&, TLeitorDeGrupos&, bool orgaoPublico);

// Id and Sequencial of the first section, the plan, then the event built,
// signed and validated.
template <typename TEvt>
bool LeINIPeloPlano(TEvt& evento, const QString& textoOuArquivo, TPlanoDeLeitura<TEvt> plano) {
  TLeitorINI leitor(textoOuArquivo);
  leitor.LeIdentificacao(evento);
  const TGeralConfeSocial& geral = evento.ComponenteeSocial()->Configuracoes().Geral();
  TLeitorDeGruposINI grupos(leitor, geral.VersaoDF);
  plano(evento, grupos, geral.TipoEmpregador == TEmpregador::teOrgaoPublico);
  leitor.Conclui(evento);
  return true;
}

// The event's own XML through the plan; the Id only when the event has none.
// False, and nothing read, when the document holds no `elemento`.
template <typename TEvt>
bool LeXMLPeloPlano(TEvt& evento, QStringView elemento, TPlanoDeLeitura<TEvt> plano) {
  const TDocumentoXml documento(evento.XML());
  const TElementoXml* grupo = documento.Raiz().Descendente(elemento);
  if (grupo == nullptr) return false;
  if (evento.Id.isEmpty()) evento.Id = grupo->Atributo(u"Id");
  const TGeralConfeSocial& geral = evento.ComponenteeSocial()->Configuracoes().Geral();
  TLeitorDeGruposXML grupos(*grupo, geral.VersaoDF);
  plano(evento, grupos, geral.TipoEmpregador == TEmpregador::teOrgaoPublico);
  return true;
}
