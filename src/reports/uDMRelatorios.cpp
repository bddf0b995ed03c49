#include "reports/uDMRelatorios.h"

#include <QDir>
#include <memory>

#include "datamodules/Inicializacao.h"
#include "datamodules/JanelaPrincipal.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"
#include "reports/ModelosDoPrograma.h"
#include "reports/myfunctions.h"

namespace {

std::unique_ptr<TDMRelatorios> g_dmRelatorios;

}  // namespace

const QString TDMRelatorios::kPipeline1 = QStringLiteral("CDSAuxMovDiarioRelatorios");
const QString TDMRelatorios::kPipeline2 = QStringLiteral("CDSAuxMovDiarioRelatorios2");
const QString TDMRelatorios::kPipeline3 = QStringLiteral("CDSAuxMovDiarioRelatorios3");
const QString TDMRelatorios::kPipeline4 = QStringLiteral("CDSAuxMovDiarioRelatorios4");
const QString TDMRelatorios::kTabelaEmpresas = QStringLiteral("CDSAuxTabelaEmpresas");
const QString TDMRelatorios::kRescisaoProventos = QStringLiteral("frDBDataSetAuxRescisaoProventos");
const QString TDMRelatorios::kRescisaoDescontos = QStringLiteral("frDBDataSetAuxRescisaoDescontos");

std::vector<TConjuntoDoRelatorio*> TDMRelatorios::Conjuntos() {
  return {&ClientDataSet1, &ClientDataSet2, &ClientDataSet3, &ClientDataSet4, &CDSAuxRescisaoProventos,
          &CDSAuxRescisaoDescontos};
}

TDMRelatorios::TDMRelatorios() {
  relReport2.DotMatrixReport = true;
  for (TRelatorio* r : {&relReport1, &relReport2}) {
    r->PreviewOptions.Zoom = 1.0;
    r->PreviewOptions.Botoes = TOpcoesDaVisualizacao::pbPrint | TOpcoesDaVisualizacao::pbLoad |
                               TOpcoesDaVisualizacao::pbSave | TOpcoesDaVisualizacao::pbExport |
                               TOpcoesDaVisualizacao::pbZoom | TOpcoesDaVisualizacao::pbFind |
                               TOpcoesDaVisualizacao::pbOutline | TOpcoesDaVisualizacao::pbPageSetup |
                               TOpcoesDaVisualizacao::pbTools | TOpcoesDaVisualizacao::pbEdit |
                               TOpcoesDaVisualizacao::pbNavigator | TOpcoesDaVisualizacao::pbExportQuick;
  }
  for (TConjuntoDoRelatorio* c : Conjuntos()) PublicaConjunto(c->NomeDoUsuario(), c);
  if (ExisteDMDaEmpresa()) PublicaConjunto(kTabelaEmpresas, &DMDaEmpresa().TabelaPesquisaConfigEmpresa());
  RegistraFiltroDoHistorico([this](int conjunto, const QString& filtro) { FiltraHistorico(conjunto, filtro); });
}

TDMRelatorios::~TDMRelatorios() {
  RegistraFiltroDoHistorico({});
  for (TConjuntoDoRelatorio* c : Conjuntos()) RetiraConjunto(c->NomeDoUsuario());
  RetiraConjunto(kTabelaEmpresas);
}

std::vector<TRelExportFilter*> TDMRelatorios::FiltrosDeExportacao() {
  return {&relDotMatrixExport1, &relPDFExport1, &relXMLExport1, &relJPEGExport1, &relSimpleTextExport1, &relTXTExport1};
}

// ---------------------------------------------------------------- templates

QString TDMRelatorios::PastaDosModelos() { return BDPrincipal().PastaBase + QStringLiteral("Relatorios/"); }

QString TDMRelatorios::ArquivoDoModelo(const QString& nome) { return PastaDosModelos() + nome + QStringLiteral(".REL"); }

QStringList TDMRelatorios::ListaModelosRelatorio(const QString& mascara, const QString& padrao) const {
  Q_UNUSED(padrao);
  return ListaModelosDeRelatorio(mascara, BDPrincipal().PastaBase);
}

int TDMRelatorios::IndiceDoModeloPadrao(const QStringList& modelos, const QString& padrao) {
  if (modelos.isEmpty()) return -1;
  QString nome = padrao;
  nome.replace(QLatin1String(".REL"), QString());
  for (int i = 0; i < modelos.size(); ++i)
    if (modelos.at(i).compare(nome, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

TRelatorio& TDMRelatorios::RelatorioDoModelo(const QString& nome) {
  return nome.contains(QLatin1String("Matricial")) ? relReport2 : relReport1;
}

TRelatorio& TDMRelatorios::CarregaModelo(const QString& nome) {
  TRelatorio& relatorio = RelatorioDoModelo(nome);
  relatorio.LoadFromFile(ArquivoDoModelo(nome));
  return relatorio;
}

void TDMRelatorios::DesenhaRelatorio(const QString& arquivo) {
  // The editor saves where it opened: only a plain name inside Relatorios/.
  if (arquivo.trimmed().isEmpty() || arquivo.contains(QLatin1Char('/')) || arquivo.contains(QLatin1Char('\\')) ||
      arquivo.contains(QLatin1String(".."))) {
    AvisoAoUsuario(QStringLiteral("Erro: o modelo deve ser um nome da pasta Relatorios, sem caminho: ") + arquivo);
    return;
  }
  QDir().mkpath(PastaDosModelos());
  TRelatorio& relatorio = RelatorioDoModelo(arquivo);
  relatorio.LoadFromFile(PastaDosModelos() + arquivo);
  relatorio.DesignReport(PastaDosModelos() + arquivo);
}

// ---------------------------------------------------------------- variables

void TDMRelatorios::DefineVariavelRelatorio(const QString& nome, const QVariant& valor) {
  relReport1.DefineVariavel(nome, valor);
  relReport2.DefineVariavel(nome, valor);
}

void TDMRelatorios::DefineVariaveisEmpresa() {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const bool cnpj = empresa.Perfil.TipoIdentificador.trimmed() == QLatin1String("1");
  const QString numero = cnpj ? empresa.CPF_CNPJ : empresa.COD_CEI;
  DefineVariavelRelatorio(QStringLiteral("mCNPJEmpresa"), empresa.CPF_CNPJ);
  DefineVariavelRelatorio(QStringLiteral("mCNPJCEIEmpresa"), (cnpj ? QStringLiteral(" CNPJ:") : QStringLiteral(" CEI:")) + numero);
  DefineVariavelRelatorio(QStringLiteral("mCNPJCEIEmpresaSoNumeros"), numero);
}

// ---------------------------------------------------------------- datasets

void TDMRelatorios::LimpaDataSets() {
  for (TConjuntoDoRelatorio* c : {&ClientDataSet1, &ClientDataSet2, &ClientDataSet3}) c->Fecha();
}

void TDMRelatorios::FiltraHistorico(int conjunto, const QString& filtro) {
  // The text is ours ("OCORRENCIA=<n>"): read as a typed comparison.
  TConjuntoDoRelatorio& historico = conjunto == 2 ? ClientDataSet3 : ClientDataSet2;
  const int igual = filtro.indexOf(QLatin1Char('='));
  bool ok = false;
  const int ocorrencia = filtro.mid(igual + 1).trimmed().toInt(&ok);
  if (igual < 0 || !ok || !historico.Aberto() || !historico.TemColuna(filtro.left(igual).trimmed())) return;
  const int coluna = historico.Dados()->IndiceDaColuna(filtro.left(igual).trimmed());
  historico.DefineFiltro([coluna, ocorrencia](const QVariantList& valores) {
    const QVariant& v = valores.at(coluna);
    return !v.isNull() && v.toInt() == ocorrencia;
  });
}

// ---------------------------------------------------------------- the module

TDMRelatorios& DMRelatorios() {
  if (!g_dmRelatorios) throw std::logic_error("TDMRelatorios não foi criado");
  return *g_dmRelatorios;
}

bool ExisteDMRelatorios() { return g_dmRelatorios != nullptr; }

void CriaDMRelatorios() { g_dmRelatorios = std::make_unique<TDMRelatorios>(); }

void DestroiDMRelatorios() { g_dmRelatorios.reset(); }

void RegistraDMRelatorios() {
  static bool registrado = false;
  if (registrado) return;
  registrado = true;
  RegistraFuncoesDoRelatorio();
  RegistraModuloDeDados(TModuloDeDados::DMRelatorios, [] { CriaDMRelatorios(); }, [] { DestroiDMRelatorios(); });
  RegistraPreparacaoDaPastaBase([](const QString& pastaBase) { CopiaModelosDeRelatorio(pastaBase); });
}
