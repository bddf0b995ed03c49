/*
 * Writes the XML of a worker's registration change and fills the same event from INI text. GeraXML
 * gives MontaXML two steps, the event's identification and the body, where the worker's
 * identification comes before the dated change. LeINI fills ideTrabalhador, dtAlteracao and
 * dadosTrabalhador through field tables and the shared worker sections. It hands the event to
 * Conclui at the end, so whatever is read must be read before that call.
 */
#include "esocial/events/EvtAltCadastral.h"

#include "esocial/events/CamposDoTrabalhador.h"
#include "esocial/events/LeituraINIDoTrabalhador.h"
#include "esocial/framework/ComponenteeSocial.h"

namespace {

using namespace campos;

const TCampo<TideTrabalhador> kIdeTrabalhador[] = {
    {{"cpfTrab"}, Texto<&TideTrabalhador::cpfTrab, TideTrabalhador>},
};
const TCampo<TEvtAltCadastral> kAlteracao[] = {
    {{"dtAlteracao", "0"}, Data<&TEvtAltCadastral::dtAlteracao>},
};
// The worker's own nationality, beside the worker's rows; the defaults of
// racaCor, estCiv and grauInstr become the worker's data when the text leaves
// them out.
const TCampo<TTrabalhador> kNacionalidade[] = {
    {{"paisNac"}, Texto<&TTrabalhador::paisNac>},
};

}  // namespace

bool TEvtAltCadastral::GeraXML() {
  return MontaXML(
      QStringLiteral("evtAltCadastral"), ideEmpregador, [this] { GeraIdeEvento2(ideEvento, true, true, false); },
      [this] {
        GeraIdeTrabalhador(ideTrabalhador);
        GeraAlteracao();
      });
}

void TEvtAltCadastral::GeraAlteracao() {
  AbreModoLancamento(tpModoLancamento::valteracao);
  Gerador.EscreveCampo(TTipoCampoXML::tcData, {}, QStringLiteral("dtAlteracao"), 10, 10, 1, dtAlteracao);
  // An event filled by LeINI comes through here with whatever codCateg the caller had set, 0 by
  // default.
  GeraTrabalhador(dadosTrabalhador, 0, codCateg, 1, QStringLiteral("dadosTrabalhador"));
  FechaModoLancamento(tpModoLancamento::valteracao);
}

bool TEvtAltCadastral::LeINI(const QString& textoOuArquivo) {
  TLeituraINIDoTrabalhador leitura(*this, textoOuArquivo, ideEvento, ideEmpregador);
  TLeitorINI& leitor = leitura.leitor;
  TLeitorDeGruposINI& l = leitura.grupos;
  l.Grupo("ideTrabalhador", "ideTrabalhador", {}, kIdeTrabalhador, ideTrabalhador);
  l.Grupo("alteracao", "alteracao", {}, kAlteracao, *this);
  l.Grupo("dadosTrabalhador", "alteracao/dadosTrabalhador", {}, campos_do_trabalhador::kTrabalhador,
          dadosTrabalhador);
  // A second pass over the same section and object, which adds paisNac to what the shared rows
  // stored.
  l.Grupo("dadosTrabalhador", "alteracao/dadosTrabalhador", {}, kNacionalidade, dadosTrabalhador);
  LeSecoesDoTrabalhador(l, dadosTrabalhador, "alteracao/dadosTrabalhador", true);
  leitor.Conclui(*this);
  return true;
}
