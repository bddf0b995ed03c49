#include "reports/ImpressaoDasListagens.h"

#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "reports/ImpressaoDaFolha.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/uDMRelatorios.h"

const TAjustesDoFormulario& AjustesDaListagemDosFilhos() {
  static const TAjustesDoFormulario ajustes = [] {
    TAjustesDoFormulario a;
    a.Formulario = QStringLiteral("TListagemDosFuncionarios");
    a.Titulo = QStringLiteral("Listagem dos Filhos dos Funcionarios");
    a.DefineLetra = false;
    a.Mascara = QStringLiteral("Filhos - *.REL");
    a.ModeloPadrao = QStringLiteral("Filhos - Normal.REL");
    return a;
  }();
  return ajustes;
}

TRelatorio& TImpressaoDasListagens::Prepara(const TEscolhasDaListagem& e) {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  QString cabecalho;
  QDate dataDoRelatorio = DataAtual;
  QVariant nomeDoDepartamento;
  TRelatorio* relatorio = &m_dm.relReport1;
  switch (e.Listagem) {
    case TListagem::Eventos:
      m_dm.ListaEventos();
      cabecalho = QStringLiteral("Cadastro de Eventos Normal");
      break;
    case TListagem::Departamentos:
      m_dm.ListaDepartamentos();
      cabecalho = QStringLiteral("Cadastro de Departamentos Normal");
      break;
    case TListagem::Funcionarios:
      dataDoRelatorio = e.DataFinal;
      nomeDoDepartamento = NomeDoDepartamento(e.Departamento);
      m_dm.ListaFuncionarios(e.Modelo, e.FuncionarioInicial, e.DataInicial, e.DataFinal, e.FuncionarioFinal,
                             e.Departamento, dataDoRelatorio);
      cabecalho = CabecalhoDoPeriodo(e.Titulo, e.DataInicial, e.DataFinal, e.Departamento.left(10).trimmed(),
                                     nomeDoDepartamento.toString());
      relatorio = &m_dm.RelatorioDoModelo(e.Modelo);
      break;
  }
  // Only the employee form sends dot-matrix templates to the dot-matrix report.
  relatorio->LoadFromFile(TDMRelatorios::ArquivoDoModelo(e.Modelo));
  relatorio->PrintMode = TModoDeImpressao::pmDefault;
  MensagemCabecalho = cabecalho;

  const QList<QPair<QString, QVariant>> variaveis{
      {QStringLiteral("mNomEmpresa"), empresa.Nome},
      {QStringLiteral("mTipoIdentificacaoEmpresa"), empresa.Perfil.TipoIdentificador},
      {QStringLiteral("mMsgCabecalho"), cabecalho},
      {QStringLiteral("mDataAtual"), dataDoRelatorio.toString(QStringLiteral("dd/MM/yyyy"))},
      {QStringLiteral("mPaginaInicial"), QString::number(e.PaginaInicial)},
      {QStringLiteral("mNomCliente"), QString(QLatin1String(""))},
      {QStringLiteral("mImprNomEmpresa"), empresa.NomeDaEmpresaNoHolerite ? QStringLiteral("S") : QStringLiteral("N")},
      {QStringLiteral("mInscEstadEmpresa"), empresa.IdentInsc},
  };
  for (const auto& [nome, valor] : variaveis) m_dm.DefineVariavelRelatorio(nome, valor);
  m_dm.DefineVariaveisEmpresa();
  if (e.Listagem == TListagem::Funcionarios) {
    m_dm.DefineVariavelRelatorio(QStringLiteral("mDepartamento"), e.Departamento);
    m_dm.DefineVariavelRelatorio(QStringLiteral("mDescrDepartamento"), nomeDoDepartamento);
  }
  return *relatorio;
}

void TImpressaoDasListagens::Termina(const TEscolhasDaListagem& e) {
  if (e.Listagem == TListagem::Funcionarios) m_dm.LimpaDataSets();
}
