#include "reports/ImpressaoDaFolha.h"

#include "database/TabelasDeCodigos.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Globais.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"
#include "reports/FormatosDoRelatorio.h"
#include "reports/NomesNoModelo.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/ValoresDaRescisao.h"
#include "reports/uDMRelatorios.h"

namespace {

QString Data(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

bool EhRecibo(const QString& modelo) { return modelo.startsWith(QLatin1String("Recibo")); }

}  // namespace

bool TituloDeEventosSelecionados(const QString& titulo) {
  return titulo == QLatin1String("Folha Eventos Selecionados") || titulo == QLatin1String("Recibo Evento Selecionado");
}

void TImpressaoDaFolha::AjustaEscolhas(TEscolhasDaFolha& e) {
  e.Departamento = e.Departamento.left(10).trimmed();
  if (e.FuncionarioFinal.trimmed().isEmpty()) e.FuncionarioFinal = e.FuncionarioInicial;
  if (TituloDeEventosSelecionados(e.Titulo) && e.Eventos.isEmpty() && !e.EventoSelecionado.trimmed().isEmpty())
    e.Eventos << e.EventoSelecionado.trimmed();
}

QString CodigoDoFuncionarioDigitado(const QString& codigo) {
  if (codigo.trimmed().isEmpty() || !codigo.contains(QLatin1Char('-'))) return codigo;
  return LPad(codigo.trimmed(), 7);
}

QString CabecalhoDoPeriodo(const QString& titulo, const QDate& dataInicial, const QDate& dataFinal,
                           const QString& departamento, const QString& nomeDoDepartamento) {
  const QString periodo = QStringLiteral(" - De ") + Data(dataInicial) + QStringLiteral(" A ") + Data(dataFinal);
  if (departamento.trimmed().isEmpty()) return titulo + periodo;
  return titulo + QStringLiteral(" Depto ") + departamento + QLatin1Char(' ') + nomeDoDepartamento + periodo;
}

QString TImpressaoDaFolha::MensagemDoCabecalho(const TEscolhasDaFolha& e, const QString& nomeDoDepartamento) {
  if (!EhRecibo(e.Modelo))
    return CabecalhoDoPeriodo(e.Titulo, e.DataInicial, e.DataFinal, e.Departamento, nomeDoDepartamento);
  if (!e.Departamento.trimmed().isEmpty())
    return QStringLiteral(" Depto ") + e.Departamento + QStringLiteral(" - De ") + Data(e.DataInicial) +
           QStringLiteral(" A ") + Data(e.DataFinal);
  return QStringLiteral("Periodo De ") + Data(e.DataInicial) + QStringLiteral(" A ") + Data(e.DataFinal);
}

bool TImpressaoDaFolha::ConfereArquivoDeRubricas() {
  if (ExisteTabelaDeCodigos(kTabelaRubricasRescisao)) return true;
  AvisoAoUsuario(MensagemDeArquivoFaltando(kTabelaRubricasRescisao));
  return false;
}

void TImpressaoDaFolha::ConstroiOsDados(const TEscolhasDaFolha& e) {
  if (e.Titulo == QLatin1String("Listagem da Folha Sintetica"))
    m_dm.ListaFolhaSintetica(e.FuncionarioInicial, e.FuncionarioFinal, e.DataInicial, e.DataFinal, e.TipoMovto,
                             e.Departamento, e.EventoSelecionado);
  else if (e.Titulo == QLatin1String("Listagem da Folha Contabil"))
    m_dm.ListaFolhaContabil(e.FuncionarioInicial, e.FuncionarioFinal, e.DataInicial, e.DataFinal, e.TipoMovto,
                            e.Departamento);
  else
    m_dm.ListaFolhaAnalitica(e.FuncionarioInicial, e.FuncionarioFinal, e.DataInicial, e.DataFinal, e.TipoMovto,
                             e.Departamento, e.Eventos, e.Modelo);
}

// The grid's own rule, as a typed predicate over the stored value: a Null
// never matches, the text begins with what was typed, case ignored.
bool TImpressaoDaFolha::AplicaFiltro(const TEscolhasDaFolha& e) {
  TConjuntoDoRelatorio& pipeline = m_dm.ClientDataSet1;
  if (e.CampoDoFiltro.trimmed().isEmpty()) return true;
  if (!pipeline.Dados() || pipeline.Dados()->IndiceDaColuna(e.CampoDoFiltro) < 0) {
    AvisoAoUsuario(
        QStringLiteral("Atenção: o filtro da coluna %1 não se aplica a este relatório!").arg(e.CampoDoFiltro));
    return false;
  }
  const int coluna = pipeline.Dados()->IndiceDaColuna(e.CampoDoFiltro);
  const QString texto = e.TextoDoFiltro;
  pipeline.DefineFiltro([coluna, texto](const QVariantList& valores) {
    const QVariant& valor = valores.at(coluna);
    if (valor.isNull() || !valor.isValid()) return false;
    return TextoSimplesDoValor(valor).startsWith(texto, Qt::CaseInsensitive);
  });
  pipeline.Primeiro();
  return true;
}

void TImpressaoDaFolha::DefineVariaveis(const TEscolhasDaFolha& e, const QVariant& nomeDoDepartamento,
                                        const QString& cabecalho) {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const QList<QPair<QString, QVariant>> comuns{
      {QStringLiteral("mNomEmpresa"), empresa.Nome},
      {QStringLiteral("mDepartamento"), e.Departamento},
      {QStringLiteral("mDescrDepartamento"), nomeDoDepartamento},
      {QStringLiteral("mMsgCabecalho"), cabecalho},
      {QStringLiteral("mDataAtual"), Data(DataAtual)},
      {QStringLiteral("mPaginaInicial"), QString::number(e.PaginaInicial)},
      {QStringLiteral("mNomCliente"), QString(QLatin1String(""))},
      {QStringLiteral("mImprNomEmpresa"), empresa.NomeDaEmpresaNoHolerite ? QStringLiteral("S") : QStringLiteral("N")},
      {QStringLiteral("mTipoMovto"), e.TipoMovto},
      {QStringLiteral("mMensagemParaFuncionario1"), e.Mensagem1},
      {QStringLiteral("mMensagemParaFuncionario2"), e.Mensagem2},
  };
  for (const auto& [nome, valor] : comuns) m_dm.DefineVariavelRelatorio(nome, valor);
  m_dm.DefineVariaveisEmpresa();
  for (const auto& [nome, valor] : VariaveisDaRescisao()) m_dm.DefineVariavelRelatorio(nome, valor);
}

namespace {

// The builders read every column again once the rows are built, whatever
// ends them.
class TColunasDoModelo {
 public:
  TColunasDoModelo(TDMRelatorios& dm, const TEscolhasDaFolha& e) : m_dm(dm) {
    if (!e.SoColunasDoModelo) return;
    std::optional<QSet<QString>> nomes = NomesNoModelo(TDMRelatorios::ArquivoDoModelo(e.Modelo));
    if (nomes && !e.CampoDoFiltro.trimmed().isEmpty()) nomes->insert(e.CampoDoFiltro.trimmed().toUpper());
    m_dm.LeSoAsColunasDoModelo(std::move(nomes));
  }
  ~TColunasDoModelo() { m_dm.LeSoAsColunasDoModelo(std::nullopt); }
  TColunasDoModelo(const TColunasDoModelo&) = delete;
  TColunasDoModelo& operator=(const TColunasDoModelo&) = delete;

 private:
  TDMRelatorios& m_dm;
};

}  // namespace

TRelatorio* TImpressaoDaFolha::Prepara(const TEscolhasDaFolha& e) {
  const QVariant nomeDoDepartamento = NomeDoDepartamento(e.Departamento);
  {
    const TColunasDoModelo colunas(m_dm, e);
    ConstroiOsDados(e);
  }
  if (!AplicaFiltro(e)) {
    m_dm.LimpaDataSets();
    return nullptr;
  }
  if (MontaProventosDescontos) {
    MontaProventosDescontos();
  } else {
    ValoresDaRescisao().TotalRescisorioBruto = Moeda();
    ValoresDaRescisao().TotalDeducoes = Moeda();
  }
  // What the printout shows: the first pipeline's rows the filter lets
  // through, whatever master row the links stand on.
  if (m_dm.ClientDataSet1.LinhasDoFiltro().empty()) {
    AvisoAoUsuario(QStringLiteral("Atenção: não há registros para imprimir!"));
    m_dm.LimpaDataSets();
    return nullptr;
  }
  TRelatorio& relatorio = m_dm.CarregaModelo(e.Modelo);
  const QString cabecalho = MensagemDoCabecalho(e, nomeDoDepartamento.toString());
  MensagemCabecalho = cabecalho;
  m_dm.relReport1.PrintMode = EhRecibo(e.Modelo) ? TModoDeImpressao::pmJoin : TModoDeImpressao::pmDefault;
  DefineVariaveis(e, nomeDoDepartamento, cabecalho);
  return &relatorio;
}

void TImpressaoDaFolha::Termina() { m_dm.LimpaDataSets(); }
