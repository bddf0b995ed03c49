#include "registers/forms/CadastroCargos.h"

#include <QPushButton>
#include <QTableView>

#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ModeloDaTabela.h"
#include "database/TabelasDeCodigos.h"
#include "database/Tabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Mensagens.h"

TCadastroCargos::TCadastroCargos(QWidget* parent)
    : TFormCadastro(parent), m_ocupacoes(std::make_unique<TListaDeOcupacoes>()) {
  setObjectName(QStringLiteral("CadastroCargos"));
  DefineTitulo(QStringLiteral("Cadastro de Cargos"));
  mBotaoCriarS1030 = AcrescentaBotao(QStringLiteral("mBotaoCriarS1030"), QStringLiteral("Criar S-1030"),
                                     [] { AbreESocial(1030); });
  // The caption stays as the users know it: a shortcut, not a mnemonic.
  mBotaoCriarS1030->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  AcrescentaStatusESocial(visao);
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 80);
  TColunaDaVisao& cbo = visao.Acrescenta(QStringLiteral("CBO"), QStringLiteral("CBO"), TEditorDaColuna::Pesquisa, 300);
  cbo.Pesquisa = m_ocupacoes.get();
  cbo.ChaveDaPesquisa = QStringLiteral("CBO");
  cbo.ColunasDaPesquisa = {QStringLiteral("CBO"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO")};
  visao.Acrescenta(QStringLiteral("DESCRICAO"), QStringLiteral("Cargo"), TEditorDaColuna::Texto, 280);
  auto oculta = [&visao](const QString& campo, const QString& titulo, TEditorDaColuna editor,
                         QList<QPair<QString, QString>> escolhas = {}) {
    TColunaDaVisao& c = visao.Acrescenta(campo, titulo, editor);
    c.Escolhas = std::move(escolhas);
    c.Oculta = true;
  };
  oculta(QStringLiteral("ACUMULACARGO"), QStringLiteral("Acumula Cargos"), TEditorDaColuna::Escolhas,
         {{"1", QStringLiteral("1 - Não acumulável")},
          {"2", QStringLiteral("2 - Profissional de Saúde")},
          {"3", QStringLiteral("3 - Professor")},
          {"4", QStringLiteral("4 - Técnico/Científico")}});
  oculta(QStringLiteral("CONTAGEMTEMPOESPECIAL"), QStringLiteral("Contagem Tempo Especial"), TEditorDaColuna::Escolhas,
         {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
  oculta(QStringLiteral("DEDICEXCLUSIVA"), QStringLiteral("Dedicação Exclusiva"), TEditorDaColuna::Escolhas,
         {{"S", QStringLiteral("Sim")}, {"N", QStringLiteral("Nao")}});
  oculta(QStringLiteral("NRLEICARGO"), QStringLiteral("Lei do Cargo"), TEditorDaColuna::Texto);
  oculta(QStringLiteral("DATALEI"), QStringLiteral("Data da Lei"), TEditorDaColuna::Data);
  oculta(QStringLiteral("SITUACAOGERADAPELALEI"), QStringLiteral("Situação Gerada Pela Lei"), TEditorDaColuna::Escolhas,
         {{"1", "1"}, {"2", "2"}, {"3", "3"}});
  AcrescentaValidade(visao);
  AcrescentaOcultasESocial(visao);
  AcrescentaAuditoria(visao);
}

// The panel goes after the list its drop-down points at: it lets go of it first.
TCadastroCargos::~TCadastroCargos() { mMaisNovoMeuBrowse->DefineVisao({}); }

QStringList TCadastroCargos::ArquivosDeCodigos() const { return {kTabelaOcupacoesCBO}; }

bool TCadastroCargos::AbreTabelasDoModulo() { return ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas(); }

TTabela* TCadastroCargos::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadCargos(); }

TCursorDeDados* TCadastroCargos::PesquisaDoCadastro() { return &DMDaEmpresa().TabelaPesquisaCadCargos(); }

void TCadastroCargos::PreencheEscolhas() {
  // The grid does not repaint while the list fills.
  QWidget* grade = mMaisNovoMeuBrowse->mMeuBrowse1;
  grade->setUpdatesEnabled(false);
  m_ocupacoes->Carrega(LinhasDoArquivo(kTabelaOcupacoesCBO));
  grade->setUpdatesEnabled(true);
}

void TCadastroCargos::AposAbrir() {
  // The drop-down posts its choice into the cell at once; the description
  // follows only a change of the occupation, never an edit of another cell.
  TModeloDaTabela* modelo = mMaisNovoMeuBrowse->Modelo();
  if (!modelo) return;
  connect(modelo, &QAbstractItemModel::dataChanged, this, [this] {
    TTabela& tabela = DMDaEmpresa().TabelaCadCargos();
    const bool editando = tabela.Ativa() && (tabela.EmInsercao() || tabela.EmEdicao());
    if (!editando || !tabela.TemColuna(QStringLiteral("CBO"))) {
      m_linhaDoCBO = -1;
      return;
    }
    const qint64 linha = tabela.EmInsercao() ? 0 : static_cast<qint64>(tabela.Dados()->Serial(tabela.Linha()));
    if (linha != m_linhaDoCBO) {
      // The occupation the row had before this edit.
      m_linhaDoCBO = linha;
      m_cboDaLinha = tabela.EmInsercao()
                         ? QVariant()
                         : tabela.Dados()->Valores(tabela.Linha()).at(tabela.Dados()->IndiceDaColuna(QStringLiteral("CBO")));
    }
    const QVariant cbo = tabela.Valor(QStringLiteral("CBO"));
    if (ValoresIguais(cbo, m_cboDaLinha)) return;
    m_cboDaLinha = cbo;
    cxGrid1DBTableView1CBO2PropertiesCloseUp(cbo.toString());
  });
}

void TCadastroCargos::cxGrid1DBTableView1CBO2PropertiesCloseUp(const QString& cbo) {
  TTabela& tabela = DMDaEmpresa().TabelaCadCargos();
  const QString descricao = m_ocupacoes->DescricaoDe(cbo);
  if (descricao.isEmpty() || tabela.Valor(QStringLiteral("DESCRICAO")).toString() == descricao) return;
  try {
    if (!tabela.EmInsercao() && !tabela.EmEdicao()) tabela.Edita();
    tabela.DefineValor(QStringLiteral("DESCRICAO"), descricao);
    mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1->viewport()->update();
  } catch (const std::exception& erro) {
    Mensagem(QString::fromStdString(erro.what()));
  }
}
