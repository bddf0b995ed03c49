/*
 * Sets up the editing form for the accounting groups on top of the general register form. The
 * constructor adds two buttons and describes the grid's columns, and the overrides supply the
 * company's tables and the account lookup. The buttons hand the actual export and import to shared
 * routines, after confirming the field being edited.
 */
#include "reports/forms/CadGruposContabeis.h"

#include <QPushButton>
#include <QTableView>

#include "datamodules/uDMEmpresa.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Dialogos.h"
#include "registers/RotinasDosCadastros.h"
#include "reports/uDMContabilizacao.h"

TCadastroGruposContabeis::TCadastroGruposContabeis(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroGruposContabeis"));
  DefineTitulo(QStringLiteral("Grupos Contábeis"));
  mBotaoImportar = AcrescentaBotao(QStringLiteral("mBotaoImportar"), QStringLiteral("&Importar"),
                                   [this] { mBotaoImportarClick(); });
  mBotaoImportar->setToolTip(QStringLiteral("Copiar de Outra Empresa"));
  mBotaoExportar = AcrescentaBotao(QStringLiteral("mBotaoExportar"), QStringLiteral("E&xportar"),
                                   [this] { mBotaoExportarClick(); });
  mBotaoExportar->setToolTip(QStringLiteral("Salvar em um arquivo para outra empresa"));

  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  TColunaDaVisao& tipo =
      visao.Acrescenta(QStringLiteral("TIPOMOVTO"), QStringLiteral("Tipo Movto"), TEditorDaColuna::Escolhas, 95);
  tipo.Escolhas = {{"N", QStringLiteral("Normal")},
                   {"F", QStringLiteral("Ferias")},
                   {"D", QStringLiteral("Décimo Terceiro Salario")},
                   {"R", QStringLiteral("Rescisao")},
                   {"P", QStringLiteral("Pro Labore")},
                   {"A", QStringLiteral("Afastamentos")},
                   {"T", QStringLiteral("Prest.ServiÃ§o")},
                   {"1", QStringLiteral("FGTS")},
                   {"2", QStringLiteral("INSS")}};
  // The grid groups its rows by this column, so the name must match the first column's field.
  visao.Agrupamento = {QStringLiteral("TIPOMOVTO")};
  visao.Acrescenta(QStringLiteral("FORMULA"), QStringLiteral("Formula Para Valor"), TEditorDaColuna::Texto, 142);
  visao.Acrescenta(QStringLiteral("OBSERVACAO"), QStringLiteral("Histórico"), TEditorDaColuna::Texto, 148);
  TColunaDaVisao& contabiliza =
      visao.Acrescenta(QStringLiteral("CONTABILIZA"), QStringLiteral("Contabiliza"), TEditorDaColuna::Escolhas, 85);
  contabiliza.Escolhas = {{"S", QStringLiteral("Sim")}, {"N", QStringLiteral("Não")}};
  // Both account columns start as plain text but already carry their lookup key and columns, so
  // PreencheEscolhas has only the editor and the source to switch.
  for (const auto& [campo, titulo] : {std::pair{"DEBITAR", "Conta a Debitar"}, std::pair{"CREDITAR", "Conta a Creditar"}}) {
    TColunaDaVisao& conta =
        visao.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo), TEditorDaColuna::Texto, 125);
    conta.ChaveDaPesquisa = QStringLiteral("REDUZIDO");
    conta.ColunasDaPesquisa = {QStringLiteral("CONTA"), QStringLiteral("REDUZIDO"), QStringLiteral("DESCRICAO")};
  }
  AcrescentaAuditoria(visao);
  // The texts are trimmed first, so a field holding only blanks counts as empty.
  visao.EmVermelho = [](const TModeloDaTabela& modelo, int linha) {
    return modelo.Texto(linha, QStringLiteral("DEBITAR")).trimmed().isEmpty() ||
           modelo.Texto(linha, QStringLiteral("OBSERVACAO")).trimmed().isEmpty();
  };
}

// The existence test comes first, so the company's data module is asked to open its tables only
// when there is one. The two table getters below do not test again and rely on it being there.
bool TCadastroGruposContabeis::AbreTabelasDoModulo() { return ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas(); }

TTabela* TCadastroGruposContabeis::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadGruposContabeis(); }

TCursorDeDados* TCadastroGruposContabeis::PesquisaDoCadastro() {
  return &DMDaEmpresa().TabelaPesquisaCadGruposContabeis();
}

// Works in both directions: with the chart open, the columns get the lookup editor and its source;
// otherwise they return to text and a null source, so no column keeps pointing at a chart that is
// closed. The module's existence is tested before its table is touched.
void TCadastroGruposContabeis::PreencheEscolhas() {
  // The accounts drop down over the chart once the export has opened the
  // accounting product's database; before that they are typed.
  const bool comPlano = ExisteDMContabilizacao() && DMContabilizacao().TabelaPesquisaCadPlanoContas.Ativa();
  for (const char* campo : {"DEBITAR", "CREDITAR"})
    if (TColunaDaVisao* conta = ColunaDaVisao(QString::fromLatin1(campo))) {
      conta->Editor = comPlano ? TEditorDaColuna::Pesquisa : TEditorDaColuna::Texto;
      conta->Pesquisa = comPlano ? &DMContabilizacao().TabelaPesquisaCadPlanoContas : nullptr;
    }
}

// Confirming the focused field comes before the export, so that a value still being typed is not
// left behind in the editor.
void TCadastroGruposContabeis::mBotaoExportarClick() {
  ConfirmaCampoComFoco();
  ExportaGruposContabeisXML();
}

// An empty file name ends the action with nothing imported, though the field in edit has been
// confirmed by then.
void TCadastroGruposContabeis::mBotaoImportarClick() {
  ConfirmaCampoComFoco();
  const QString arquivo =
      Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, QStringLiteral("GrupoContabil*.XML"), QStringLiteral("*.xml|*.xml"));
  if (arquivo.isEmpty()) return;
  ImportaGruposContabeisXML(arquivo);
  // Asks the grid to repaint, since the import works outside the form and the rows on screen, with
  // their red marks, may be out of date.
  mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1->viewport()->update();
}
