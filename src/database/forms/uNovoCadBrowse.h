#pragma once

// The browse panel stands on the register datasets, so it lives with the
// database layer's forms rather than with the foundation's.

#include <QFrame>
#include <QPixmap>
#include <functional>
#include <memory>

#include "database/VisaoDoCadastro.h"
#include "database/forms/EstilosDaGrade.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class TCursorDeDados;
class TDelegadoDaVisao;
class TAgrupamentoDaGrade;
class TFiltroDaGrade;
class QModelIndex;
class TIndicadorDaGrade;
class TModeloDaTabela;
class TTabela;
class TTitulosDaGrade;
class TCartoesDaGrade;
class TCartaoDaLinhaAtual;
class TRodapeDaGrade;

// Where a panel finds a dataset; the owner points it at its own.
class TFonteDeDados : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  void DefineDataSet(TCursorDeDados* dataSet);
  TCursorDeDados* DataSet() const { return m_dataSet; }

 signals:
  void DataSetMudou();

 private:
  TCursorDeDados* m_dataSet = nullptr;
};

// The shared browse panel of the register and movement screens: a grid over
// the owner's edit dataset, in the view the owner hands it, with a bottom bar
// of buttons ("Novo", "Eliminar", "Gravar"), a search box, the export to HTML
// and a pop-up menu of display styles. Rows are typed in place: a cell goes
// through the dataset's DefineValor, leaving the row or "Gravar" posts, Esc
// drops the row being typed.
class TmMaisNovoMeuBrowse : public QFrame {
  Q_OBJECT

 public:
  explicit TmMaisNovoMeuBrowse(QWidget* dono);
  ~TmMaisNovoMeuBrowse() override;

  // Called by the owner once its datasets and view are in place.
  void Prepara();
  // The owner's view of the register; the panel shows it until another comes.
  void DefineVisao(const TVisaoDoCadastro& visao);
  const TVisaoDoCadastro& Visao() const { return m_visao; }

  // When true, "Novo" appends the row at the end instead of at the current row.
  bool AcrescentaNoFim = false;
  // The owner's say before "Novo" and "Eliminar" (a level check, a log that
  // only grows by the program); it tells the user itself. Empty: allowed.
  std::function<bool()> PodeInserir;
  std::function<bool()> PodeEliminar;

  // The buttons' work, for the keyboard and the owner alike.
  void Novo();
  void Elimina();
  // Posts the row being typed; false when the register refused it.
  bool Grava();
  // The same, but a refused row comes back as it was typed, for correction:
  // for a close, which must not drop what the user typed.
  bool GravaMantendoARecusada();
  // What the focused editor of the grid or of the card holds goes to the row
  // now, as leaving it would do.
  void ConfirmaCampoComFoco();
  void Pesquisa();
  void ExportaHtml();
  // "&Estilos": 0 "Padrão", 1 "Zebrado 1", 2 "Zebrado 2", 3 "Plano 1", 4 "Plano 2".
  void EscolheEstilo(int escolha);

  TLinhasDaGrade LinhasDaGrade() const { return m_linhas; }
  QColor CorDasLinhas() const { return m_corDasLinhas; }
  const TFolhaDeEstilosDaGrade& FolhaDeEstilos() const { return m_folha; }
  int AlturaDasLinhas() const;
  bool CaixaDeAgrupamentoVisivel() const;

  TTabela* Tabela() const;
  TModeloDaTabela* Modelo() const { return m_modelo.get(); }
  TFiltroDaGrade* Filtro() const { return m_filtro.get(); }
  // What the grid shows: the filtered rows, in their groups.
  TAgrupamentoDaGrade* Agrupamento() const { return m_agrupamento.get(); }
  // The register row (of the grid adapter) behind a grid cell; -1 on a group row.
  int LinhaDoModelo(const QModelIndex& daGrade) const;
  QModelIndex IndiceDaGrade(int linhaDoModelo, int coluna = 0) const;
  // The register column the grid's focused cell is in; empty when none.
  QString CampoAtual() const;
  // Puts the grid's focus on `campo` of the grid row `linha` (the grid's own numbering).
  void FocaCelula(int linha, const QString& campo);
  // What the grid shows while it has no row ("<Vazio>"); empty: nothing.
  void DefineTextoSemLinhas(const QString& texto);
  // An owner's button on the bar, drawn as the bar's own, after them in the
  // order added; hidden ones leave no gap.
  QPushButton* AcrescentaBotao(const QString& nome, const QString& texto, const QString& dica);
  // Places the bar's buttons again after the owner showed or hid some.
  void ArrumaBotoes();

  QWidget* mMeuBrowse1;
  QTableView* mMeuBrowse1DBTableView1;
  TCartoesDaGrade* mMeuBrowse1CardView1;      // one card per row
  TCartaoDaLinhaAtual* mCartaoAtual;          // the current row's card
  TRodapeDaGrade* mRodape;                    // the sums of the view's summed columns
  QLabel* mTextoSemLinhas;
  TFonteDeDados* SourcePrincipal1;
  TFonteDeDados* SourcePesquisa1;
  QWidget* cxFilterControl1;
  QWidget* PanelBarraNavegacao3;
  QWidget* PanelBotoes;
  QPushButton* mBotaoNovo;
  QPushButton* mBotaoElimina;
  QPushButton* mBotaoGravar;
  QPushButton* mBotaoEliminarAux1;
  QPushButton* mBotaoEliminarAux2;
  QWidget* PanelPesquisa;
  QLineEdit* mTextoProcurar;
  QLabel* mRotuloProcurar;  // "Procu&rar": Alt+R reaches the search box
  QLabel* Image1;
  QLabel* Image2;
  QPushButton* mBotaoExportarHTML;
  QMenu* PopupMenu1;

  // The user's font size changed while the grid is open: rows and heights follow.
  void AplicaTamanhoDaFonte(int pontos);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void CriaGrade();
  void CriaBarra();
  void LigaDataSet();
  void AplicaVisao();
  void AplicaFolha(const TFolhaDeEstilosDaGrade& folha);
  void PosicionaBarra();
  void LinhaAtualMudou();
  void ProximaCelula();
  void MostraFiltro();
  void MostraFiguraDeEliminar(bool pressionada);
  void MostraRodapeETextoSemLinhas();
  int PrimeiraColunaVisivel() const;
  bool TeclaDaGrade(QKeyEvent* tecla);

  TVisaoDoCadastro m_visao;
  std::unique_ptr<TModeloDaTabela> m_modelo;
  std::unique_ptr<TFiltroDaGrade> m_filtro;
  std::unique_ptr<TAgrupamentoDaGrade> m_agrupamento;
  TDelegadoDaVisao* m_delegado = nullptr;
  TTitulosDaGrade* m_titulos;
  TIndicadorDaGrade* m_indicador;
  QStackedWidget* m_visoes;
  QLabel* m_caixaDeAgrupamento;
  QLabel* m_textoDoFiltro;
  QList<QPushButton*> m_botoesDoDono;
  TFolhaDeEstilosDaGrade m_folha;
  TLinhasDaGrade m_linhas = TLinhasDaGrade::Nenhuma;
  QColor m_corDasLinhas = Qt::white;
  int m_tamanhoDaFonte = 0;
  bool m_mudandoDeLinha = false;
  int m_linhaAnterior = -1;
  int m_colunasDaVisao = -1;  // the register's columns when the view was last applied
};
