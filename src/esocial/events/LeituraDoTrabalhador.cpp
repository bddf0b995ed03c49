#include "esocial/events/CamposDoTrabalhador.h"

using namespace campos_do_trabalhador;

void LeSecoesDoTrabalhador(TLeitorDeGrupos& l, TTrabalhador& t, const char* caminho, bool trabImigSempre) {
  const QByteArray base = QByteArray(caminho) + '/';
  const auto em = [&base](const char* grupo) { return QByteArray(base + grupo); };
  l.Grupo("nascimento", em("nascimento").constData(), {}, kNascimento, t.nascimento);
  l.Grupo("CTPS", em("documentos/CTPS").constData(), Chave("nrCtps"), kCTPS, t.documentos.CTPS);
  l.Grupo("RIC", em("documentos/RIC").constData(), Chave("nrRic"), kRIC, t.documentos.RIC);
  l.Grupo("RG", em("documentos/RG").constData(), Chave("nrRg"), kRG, t.documentos.RG);
  l.Grupo("RNE", em("documentos/RNE").constData(), Chave("nrRne"), kRNE, t.documentos.RNE);
  l.Grupo("OC", em("documentos/OC").constData(), Chave("nrOc"), kOC, t.documentos.OC);
  l.Grupo("CNH", em("documentos/CNH").constData(), Chave("nrRegCnh"), kCNH, t.documentos.CNH);
  l.Grupo("enderecoBrasil", em("endereco/brasil").constData(), Chave("tpLograd"), kBrasil, t.endereco.brasil);
  l.Grupo("enderecoExterior", em("endereco/exterior").constData(), Chave("paisResid"), kExterior,
          t.endereco.exterior);
  l.Grupo("trabEstrangeiro", em("trabEstrangeiro").constData(), Chave("dtChegada"), kTrabEstrangeiro,
          t.trabEstrangeiro);
  const TPresenca imigrante =
      trabImigSempre ? TPresenca{} : [](const TFonteDeCampos& f) {
        return f.Texto(TChave{"condIng", "0"}).value_or(QString()) != QLatin1String("0");
      };
  l.Grupo("trabImig", em("trabImig").constData(), imigrante, kTrabImig, t.trabImig);
  l.Grupo("infoDeficiencia", em("infoDeficiencia").constData(), Chave("defFisica"), kInfoDeficiencia,
          t.infoDeficiencia);
  l.Lista("dependente", 2, em("dependente").constData(), kDependente, t.dependente);
  l.Grupo("aposentadoria", em("aposentadoria").constData(), Chave("trabAposent"), kAposentadoria, t.aposentadoria);
  // A worker reached by e-mail alone has a contact too.
  l.Grupo(
      "contato", em("contato").constData(),
      [](const TFonteDeCampos& f) { return f.Preenchido("fonePrinc") || f.Preenchido("emailPrinc"); }, kContato,
      t.contato);

  t.Estrangeiro = t.endereco.NoExterior();
}
