#include "database/TabelasDeCodigos.h"

#include "foundation/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "foundation/Cp1252.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"

static void IniciaTabelasDeCodigos() { Q_INIT_RESOURCE(tabelasdecodigos); }

namespace {

constexpr int kTamanhoDoCBO = 6;
constexpr int kTamanhoDaDescricao = 100;

}  // namespace

QStringList TabelasDeCodigosDoPrograma() {
  return {kTabelaCategorias,      kTabelaMotivosDeAfastamento, kTabelaTiposDeLogradouros,
          kTabelaRubricasRescisao, kTabelaRubricas,             kTabelaTiposDeLotacao,
          kTabelaOcupacoesCBO,     kTabelaNaturezaJuridica,     kTabelaClassificacaoTributaria,
          kTabelaMovimentacaoSEFIP, kTabelaMotivosDeDesligamento};
}

QString CaminhoDaTabelaDeCodigos(const QString& nome) {
  const QString base = BDPrincipal().PastaBase;
  return base.isEmpty() ? nome : QDir(base).filePath(nome);
}

bool ExisteTabelaDeCodigos(const QString& nome) { return QFileInfo(CaminhoDaTabelaDeCodigos(nome)).isFile(); }

QStringList LinhasDaTabelaDeCodigos(const QString& nome) {
  IniciaTabelasDeCodigos();
  for (const QString& caminho : {CaminhoDaTabelaDeCodigos(nome), QStringLiteral(":/tabelasdecodigos/") + nome}) {
    if (!QFileInfo(caminho).isFile()) continue;
    try {
      return LeLinhasDeCodigos(caminho);
    } catch (const EErroDeArquivo&) {
      // An unreadable office file: the shipped list still serves.
    }
  }
  return {};
}

QString MensagemDeArquivoFaltando(const QString& nome) {
  return QStringLiteral("Erro: Arquivo ") + nome + QStringLiteral(" Não Existe!");
}

QStringList LinhasDeCodigos(const QByteArray& conteudo) {
  QStringList linhas;
  for (QByteArray linha : conteudo.split('\n')) {
    if (linha.endsWith('\r')) linha.chop(1);
    if (!linha.isEmpty()) linhas << DeCp1252(linha);
  }
  return linhas;
}

QStringList LeLinhasDeCodigos(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw EErroDeArquivo(QStringLiteral("Erro: não consegui ler ") + caminho + QStringLiteral(": ") +
                         arquivo.errorString());
  return LinhasDeCodigos(arquivo.readAll());
}

QPair<QString, QString> EscolhaDaLinha(const QString& linha) {
  const qsizetype barra = linha.indexOf(QLatin1Char('|'));
  const QString valor = barra < 0 ? QString() : linha.left(barra);
  const QString resto = barra < 0 ? linha : linha.mid(barra + 1);
  return {valor, valor + QLatin1Char(' ') + resto};
}

QList<QPair<QString, QString>> EscolhasDasLinhas(const QStringList& linhas) {
  QList<QPair<QString, QString>> escolhas;
  escolhas.reserve(linhas.size());
  for (const QString& linha : linhas) escolhas << EscolhaDaLinha(linha);
  return escolhas;
}

TOcupacao OcupacaoDaLinha(const QString& linha) {
  TOcupacao ocupacao;
  const qsizetype barra = linha.indexOf(QLatin1Char('|'));
  ocupacao.CBO = barra < 0 ? QString() : linha.left(barra);
  const QString resto = barra < 0 ? linha : linha.mid(barra + 1);
  const qsizetype segunda = resto.indexOf(QLatin1Char('|'));
  ocupacao.Descricao = segunda < 0 ? resto : resto.left(segunda);
  ocupacao.Tipo = segunda < 0 ? QString() : resto.mid(segunda + 1);
  return ocupacao;
}

TListaDeOcupacoes::TListaDeOcupacoes() : m_linhas(std::make_shared<TDadosDaTabela>()) {
  Carrega({});
}

TListaDeOcupacoes::~TListaDeOcupacoes() { Desliga(); }

void TListaDeOcupacoes::Carrega(const QStringList& linhas) {
  std::vector<TColuna> colunas(3);
  colunas[0].Nome = QStringLiteral("CBO");
  colunas[0].Tipo = QMetaType::QString;
  colunas[0].Tamanho = kTamanhoDoCBO;
  colunas[1].Nome = QStringLiteral("DESCRICAO");
  colunas[1].Tipo = QMetaType::QString;
  colunas[1].Tamanho = kTamanhoDaDescricao;
  colunas[2].Nome = QStringLiteral("TIPO");
  colunas[2].Tipo = QMetaType::QString;
  std::vector<QVariantList> valores;
  valores.reserve(static_cast<size_t>(linhas.size()));
  for (const QString& linha : linhas) {
    const TOcupacao o = OcupacaoDaLinha(linha);
    // The widths of the list's columns, as the job register stores them.
    valores.push_back({o.CBO.left(kTamanhoDoCBO), o.Descricao.left(kTamanhoDaDescricao), o.Tipo});
  }
  Desliga();
  m_linhas->Recarrega(std::move(colunas), std::move(valores));
  Liga(m_linhas);
}

QString TListaDeOcupacoes::DescricaoDe(const QString& cbo) const {
  const QString procurado = cbo.trimmed();
  for (int i = 0; i < m_linhas->Quantidade(); ++i)
    if (m_linhas->Valores(i).at(0).toString().trimmed() == procurado) return m_linhas->Valores(i).at(1).toString();
  return QString();
}

QStringList CopiaTabelasDeCodigos(const QString& pastaBase) {
  IniciaTabelasDeCodigos();
  return CopiaArquivosQueFaltam(QStringLiteral(":/tabelasdecodigos/"), TabelasDeCodigosDoPrograma(), pastaBase);
}
