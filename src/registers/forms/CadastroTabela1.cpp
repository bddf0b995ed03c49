/*
 * Shows the dated tax bands, starting at the last one, and lets privileged users export and import
 * them. The view comes ready-made from VisaoDasFaixas; AbreTabelasDoModulo decides whether the
 * exchange buttons appear, and AposAbrir positions the grid and starts watching for inserted rows.
 * When an insertion begins, SourceCadTabela1StateChange reveals the date and kind columns so that
 * the new band can be given both.
 */
#include "registers/forms/CadastroTabela1.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "datamodules/uDMPrincipal.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "registers/TrocaDeFaixasDoCadastro.h"
#include "registers/UsuarioPrivilegiado.h"
#include "registers/forms/VisaoDasFaixas.h"
#include "registers/forms/EscolhaNaTela.h"
#include "foundation/RespostaDoUsuario.h"

TCadastroTabela1::TCadastroTabela1(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroTabela1"));
  DefineTitulo(QStringLiteral("Cadastro de Tabelas"));
  // Replaces the whole view description through the reference, so any column added before this
  // line would be lost.
  VisaoDoCadastro() = VisaoDasFaixas();
  mBotaoExportar =
      AcrescentaBotao(QStringLiteral("mBotaoExportar"), QStringLiteral("Exportar"), [this] { mBotaoExportarClick(); });
  mBotaoExportar->setToolTip(QStringLiteral("Salvar em um arquivo para outra empresa"));
  mBotaoImportar =
      AcrescentaBotao(QStringLiteral("mBotaoImportar"), QStringLiteral("Importar"), [this] { mBotaoImportarClick(); });
  mBotaoImportar->setToolTip(QStringLiteral("Copiar de Outra Empresa"));
  // Both start hidden and are shown again only after the user's privilege is checked in
  // AbreTabelasDoModulo.
  mBotaoExportar->hide();
  mBotaoImportar->hide();
}

bool TCadastroTabela1::AbreTabelasDoModulo() {
  // The exchange is for the installation's privileged users only.
  const bool privilegiado = UsuarioAtualPrivilegiado();
  mBotaoExportar->setVisible(privilegiado);
  mBotaoImportar->setVisible(privilegiado);
  Aberto = true;
  return DMPrincipal().AbreTabelas();
}

TTabela* TCadastroTabela1::TabelaDoCadastro() { return &DMPrincipal().TabelaCadTabela1(); }

TCursorDeDados* TCadastroTabela1::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadTabela1(); }

// Needs the table open, since it moves to the last record before mapping that record to a grid
// row. An empty table gives no valid index, and then nothing is selected or scrolled.
void TCadastroTabela1::AposAbrir() {
  mMaisNovoMeuBrowse->AcrescentaNoFim = true;
  TabelaDoCadastro()->Ultimo();
  if (TModeloDaTabela* modelo = mMaisNovoMeuBrowse->Modelo()) {
    // Two mappings are needed: from the table's record to the model's row, and from there to the
    // index the grid uses.
    const QModelIndex ultima = mMaisNovoMeuBrowse->IndiceDaGrade(modelo->LinhaDaGrade(TabelaDoCadastro()->Linha()));
    if (ultima.isValid()) {
      QTableView* grade = mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1;
      grade->setCurrentIndex(ultima);
      // Once the window has its size, the last band is brought into view;
      // through a column shown, as a hidden one scrolls nothing.
      QTimer::singleShot(0, grade, [grade] {
        const QModelIndex atual = grade->currentIndex();
        // Walks the columns in the order seen on screen and converts each position to its logical
        // index. If positions 0 and 1 are hidden and 2 is shown, the scroll goes through the
        // column at position 2, and the loop ends there.
        for (int c = 0; atual.isValid() && c < grade->horizontalHeader()->count(); ++c) {
          const int logica = grade->horizontalHeader()->logicalIndex(c);
          if (grade->isColumnHidden(logica)) continue;
          grade->scrollTo(atual.sibling(atual.row(), logica));
          return;
        }
      });
    }
    // The signal tells only that rows appeared in the model, not why, so the handler itself checks
    // that the table is inserting.
    connect(modelo, &QAbstractItemModel::rowsInserted, this, [this] { SourceCadTabela1StateChange(); });
  }
}

void TCadastroTabela1::SourceCadTabela1StateChange() {
  if (!TabelaDoCadastro()->EmInsercao()) return;
  TFiltroDaGrade* filtro = mMaisNovoMeuBrowse->Filtro();
  QTableView* grade = mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1;
  if (!filtro) return;
  // Once shown they stay, for the rest of the window's life.
  m_colunasDaInsercao = true;
  // Each field is revealed twice: in the view description and in the grid header already built
  // from it. A field without a grid column gives a negative index and is passed over.
  for (const QString& campo : {QStringLiteral("DATA"), QStringLiteral("TIPO")}) {
    if (TColunaDaVisao* coluna = ColunaDaVisao(campo)) coluna->Oculta = false;
    const int c = filtro->ColunaDoCampo(campo);
    if (c >= 0) grade->horizontalHeader()->setSectionHidden(c, false);
  }
  // Done after the columns are revealed, so the focus lands on a visible DATA cell of the same
  // row.
  const QModelIndex atual = grade->currentIndex();
  const int colunaDaData = filtro->ColunaDoCampo(QStringLiteral("DATA"));
  if (atual.isValid() && colunaDaData >= 0) grade->setCurrentIndex(atual.sibling(atual.row(), colunaDaData));
}

void TCadastroTabela1::mBotaoExportarClick() {
  // The date of the current record is what selects the export, so the position in the grid
  // matters.
  ExportaFaixasDoCadastro(TabelaDoCadastro()->Valor(QStringLiteral("DATA")), RespostaDoUsuario(QStringLiteral("N")));
}

void TCadastroTabela1::mBotaoImportarClick() {
  // The table is read again only when the import reports success; otherwise the grid stays as it
  // was.
  if (ImportaFaixasDoCadastro(EscolhaNaTela())) TabelaDoCadastro()->Reler();
}
