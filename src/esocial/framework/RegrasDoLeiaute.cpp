#include "esocial/framework/RegrasDoLeiaute.h"

#include <QSet>
#include <vector>

#include <libxml/tree.h>

#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/XmlSeguro.h"
#include "esocial/framework/eSocialException.h"

namespace {

// The groups that repeat; their paths carry the position ("dmDev[1]") so the
// clerk finds the one that breaks the rule.
const QSet<QString>& GruposRepetidos() {
  static const QSet<QString> grupos{
      QStringLiteral("dmDev"),       QStringLiteral("ideEstabLot"), QStringLiteral("remunPerApur"),
      QStringLiteral("remunPerAnt"), QStringLiteral("itensRemun"),  QStringLiteral("ideADC"),
      QStringLiteral("idePeriodo"),  QStringLiteral("detVerbas"),   QStringLiteral("detOper"),
      QStringLiteral("detPlano"),    QStringLiteral("infoInterm"),  QStringLiteral("remunOutrEmpr"),
      QStringLiteral("procJudTrab")};
  return grupos;
}

QString Nome(const xmlNode* no) { return QString::fromUtf8(reinterpret_cast<const char*>(no->name)); }

bool EhElemento(const xmlNode* no, QStringView nome) {
  return no != nullptr && no->type == XML_ELEMENT_NODE && Nome(no) == nome;
}

QString Texto(const xmlNode* no) {
  xmlChar* conteudo = xmlNodeGetContent(no);
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(conteudo)).trimmed();
  xmlFree(conteudo);
  return texto;
}

const xmlNode* Filho(const xmlNode* pai, QStringView nome) {
  for (const xmlNode* f = pai->children; f != nullptr; f = f->next)
    if (EhElemento(f, nome)) return f;
  return nullptr;
}

QList<const xmlNode*> Filhos(const xmlNode* pai, QStringView nome) {
  QList<const xmlNode*> lista;
  for (const xmlNode* f = pai->children; f != nullptr; f = f->next)
    if (EhElemento(f, nome)) lista << f;
  return lista;
}

// The element's path from the root, the repeated groups with their position.
QString Caminho(const xmlNode* no) {
  QStringList passos;
  for (; no != nullptr && no->type == XML_ELEMENT_NODE; no = no->parent) {
    const QString nome = Nome(no);
    if (!GruposRepetidos().contains(nome)) {
      passos.prepend(nome);
      continue;
    }
    int posicao = 1;
    for (const xmlNode* irmao = no->prev; irmao != nullptr; irmao = irmao->prev)
      if (EhElemento(irmao, nome)) ++posicao;
    passos.prepend(nome + QLatin1Char('[') + QString::number(posicao) + QLatin1Char(']'));
  }
  return QLatin1Char('/') + passos.join(QLatin1Char('/'));
}

QString CaminhoDoFilho(const xmlNode* pai, const QString& nome) { return Caminho(pai) + QLatin1Char('/') + nome; }

class TVerificacao {
 public:
  TVerificacao(TVersaoeSocial versao, const TDadosDasRegras& dados) : m_versao(versao), m_dados(dados) {}

  void Verifica(const xmlNode* raiz) {
    for (const xmlNode* evento = raiz->children; evento != nullptr; evento = evento->next) {
      if (evento->type != XML_ELEMENT_NODE) continue;
      VerificaSimples(evento);
      if (Nome(evento) == QLatin1String("evtRemun")) VerificaRemuneracao(evento);
    }
  }

  QList<TViolacaoDoLeiaute> violacoes;

 private:
  void Viola(const QString& regra, const QString& caminho) { violacoes.append({regra, caminho}); }

  // indSimples exists only for an employer of the Simples taxed as class 03;
  // any other employer leaves it out. Walked with a stack of its own: the
  // document came from a file.
  void VerificaSimples(const xmlNode* evento) {
    if (m_dados.classTrib.isEmpty() || m_dados.classTrib == QLatin1String("03")) return;
    std::vector<const xmlNode*> pendentes{evento};
    while (!pendentes.empty()) {
      const xmlNode* no = pendentes.back();
      pendentes.pop_back();
      if (EhElemento(no, u"indSimples"))
        Viola(QStringLiteral("indSimples só pode ser informado pelo empregador com classTrib 03 (classTrib ") +
                  m_dados.classTrib + QLatin1Char(')'),
              Caminho(no));
      for (const xmlNode* f = no->last; f != nullptr; f = f->prev)
        if (f->type == XML_ELEMENT_NODE) pendentes.push_back(f);
    }
  }

  // From 07/2021 (the year 2021 for the 13th salary) every rubric states how
  // its income tax is computed, and none before. The pay items of the
  // categories exposed to harmful agents state their exposure, and no other's
  // does: a worker without a bond (4XX) is exposed by the category he came
  // from, which only his S-2300 knows, so neither is asked of him.
  void VerificaRemuneracao(const xmlNode* evento) {
    if (m_versao < TVersaoeSocial::veS01_00_00) return;
    const xmlNode* ideEvento = Filho(evento, u"ideEvento");
    const QString perApur = ideEvento != nullptr && Filho(ideEvento, u"perApur") != nullptr
                                ? Texto(Filho(ideEvento, u"perApur"))
                                : QString();
    const bool mensal = perApur.size() == 7;
    // "2021" (the year's 13th salary) is after July 2021 as far as the rule goes.
    const bool comIndApurIR = perApur.size() == 4 ? perApur >= QLatin1String("2021")
                                                 : perApur >= QLatin1String("2021-07");
    for (const xmlNode* dmDev : Filhos(evento, u"dmDev")) {
      const xmlNode* categoria = Filho(dmDev, u"codCateg");
      const QString codCateg = categoria != nullptr ? Texto(categoria) : QString();
      QList<const xmlNode*> doPeriodo;
      QList<const xmlNode*> anteriores;
      if (const xmlNode* apur = Filho(dmDev, u"infoPerApur"))
        for (const xmlNode* estab : Filhos(apur, u"ideEstabLot")) doPeriodo += Filhos(estab, u"remunPerApur");
      if (const xmlNode* ant = Filho(dmDev, u"infoPerAnt"))
        for (const xmlNode* adc : Filhos(ant, u"ideADC"))
          for (const xmlNode* periodo : Filhos(adc, u"idePeriodo"))
            for (const xmlNode* estab : Filhos(periodo, u"ideEstabLot")) anteriores += Filhos(estab, u"remunPerAnt");
      for (const xmlNode* item : doPeriodo + anteriores)
        for (const xmlNode* rubrica : Filhos(item, u"itensRemun")) {
          const xmlNode* indApurIR = Filho(rubrica, u"indApurIR");
          if (comIndApurIR && indApurIR == nullptr)
            Viola(QStringLiteral("indApurIR é obrigatório em toda rubrica a partir do período 2021-07"),
                  CaminhoDoFilho(rubrica, QStringLiteral("indApurIR")));
          else if (!comIndApurIR && indApurIR != nullptr)
            Viola(QStringLiteral("indApurIR só pode ser informado a partir do período 2021-07 (período ") + perApur +
                      QLatin1Char(')'),
                  Caminho(indApurIR));
        }
      if (codCateg.size() != 3 || codCateg.startsWith(QLatin1Char('4'))) continue;
      const int numero = codCateg.toInt();
      VerificaAgenteNocivo(doPeriodo, codCateg, mensal && CategoriaExigeAgenteNocivo(numero),
                           !CategoriaExigeAgenteNocivo(numero), QStringLiteral("1XX, 2XX, 3XX, 731, 734 e 738"));
      // The earlier periods name the 1XX, 2XX and 3XX only.
      const bool antigaExige = numero >= 100 && numero < 400;
      VerificaAgenteNocivo(anteriores, codCateg, mensal && antigaExige, !antigaExige,
                           QStringLiteral("1XX, 2XX e 3XX"));
    }
  }

  void VerificaAgenteNocivo(const QList<const xmlNode*>& itens, const QString& codCateg, bool exige, bool proibe,
                            const QString& categorias) {
    for (const xmlNode* item : itens) {
      const xmlNode* agente = Filho(item, u"infoAgNocivo");
      if (exige && agente == nullptr)
        Viola(QStringLiteral("infoAgNocivo é obrigatório para a categoria ") + codCateg + QStringLiteral(" (categorias ") +
                  categorias + QLatin1Char(')'),
              CaminhoDoFilho(item, QStringLiteral("infoAgNocivo")));
      else if (proibe && agente != nullptr)
        Viola(QStringLiteral("infoAgNocivo não pode ser informado para a categoria ") + codCateg +
                  QStringLiteral(" (só as categorias ") + categorias + QLatin1Char(')'),
              Caminho(agente));
    }
  }

  TVersaoeSocial m_versao;
  const TDadosDasRegras& m_dados;
};

}  // namespace

QList<TViolacaoDoLeiaute> VerificaRegrasDoLeiaute(const QByteArray& xml, TVersaoeSocial versao,
                                                  const TDadosDasRegras& dados) {
  dfe::DocumentoXml documento;
  try {
    dfe::TColetorDeErrosXml coletor;
    documento = dfe::LeXmlSeguro(xml);
  } catch (const dfe::EDFeException&) {
    return {};
  }
  const xmlNode* raiz = xmlDocGetRootElement(documento.get());
  if (raiz == nullptr) return {};
  TVerificacao verificacao(versao, dados);
  verificacao.Verifica(raiz);
  return verificacao.violacoes;
}

void ExigeRegrasDoLeiaute(const QByteArray& xml, TVersaoeSocial versao, const QString& id,
                          const TDadosDasRegras& dados) {
  const QList<TViolacaoDoLeiaute> violacoes = VerificaRegrasDoLeiaute(xml, versao, dados);
  if (violacoes.isEmpty()) return;
  QStringList linhas{QStringLiteral("Evento ") + id + QStringLiteral(" fora das regras do leiaute:")};
  for (const TViolacaoDoLeiaute& v : violacoes) linhas << v.Texto();
  throw EeSocialException(linhas.join(QStringLiteral("\r\n")));
}
