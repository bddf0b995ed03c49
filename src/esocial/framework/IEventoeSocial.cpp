#include "esocial/framework/IEventoeSocial.h"

#include "esocial/dfe/DFeException.h"

namespace tabelas {

TTabela<TIdeEvento5> IdeEvento5(TVersoes nrRecArqBase, TVersoes indApuracao, TVersoes perApur) {
  return TTabela<TIdeEvento5>{
      Campo("nrRecArqBase", &TIdeEvento5::nrRecArqBase).Em(nrRecArqBase),
      Codigo("indApuracao", &TIdeEvento5::indApuracao, StrToIndApuracao).Em(indApuracao),
      Campo("perApur", &TIdeEvento5::perApur).Em(perApur),
  };
}

}  // namespace tabelas

bool LotacaoComInscricao(const QString& tpLotacao, bool vazioEncerra) {
  const QString tipo = tpLotacao.trimmed();
  if (tipo.isEmpty() && !vazioEncerra) return false;
  bool numero = false;
  const int valor = tipo.toInt(&numero);
  if (!numero) throw dfe::EDFeException(QStringLiteral("tpLotacao inválido: ") + tipo);
  return valor >= 2 && valor <= 9;
}

TVersaoeSocial VersaoDoTotalizador(const QString& texto, const QString& raiz) {
  const QString caminho = QStringLiteral("/evt/") + raiz + QLatin1Char('/');
  const qsizetype posicao = texto.indexOf(caminho);
  QString versao = posicao < 0 ? QString() : texto.mid(posicao + caminho.size(), 16);
  const qsizetype aspas = versao.indexOf(QLatin1Char('"'));
  if (aspas >= 0) versao.truncate(aspas);
  return StrToVersaoeSocial(versao);
}

bool TEventoTotalizador::LeXML() {
  XML = Leitor.Arquivo;
  m_lido = false;
  try {
    // A layout this system does not know is not read at all: its groups may
    // mean other things.
    std::optional<TVersaoeSocial> versao;
    m_versaoLida = false;
    if (TVersaoeSocial* doTexto = VersaoDoTexto()) {
      *doTexto = VersaoDoTotalizador(XML, Raiz());
      versao = *doTexto;
      m_versaoLida = true;
    }
    m_lido = LeDocumento(Leitor, Raiz(), versao, [this](const TElementoXml& raiz, const TContextoDeLeitura& contexto) {
      Id = raiz.Atributo(u"Id");
      LeGrupos(raiz, contexto);
    });
  } catch (...) {
    m_lido = false;
  }
  return m_lido;
}

void TEventoTotalizador::ListaCampos(TListagem& listagem, const QString& caminho) const {
  const TListagem::TDoLeitor doLeitor(listagem, Leitor);
  listagem.Linha(listagem::Caminho(caminho, QStringLiteral("Id")), Id);
  // A layout that was not read shows as none, not as the first one.
  if (const TVersaoeSocial* versao = VersaoDoTexto())
    listagem.Linha(listagem::Caminho(caminho, QStringLiteral("VersaoDF")),
                   m_versaoLida ? IdentificadorDaVersaoeSocial(*versao) : QString());
  ListaGrupos(listagem, caminho);
}
