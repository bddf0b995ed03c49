#pragma once

#include <memory>

#include "reports/forms/FormularioDeRelatorio.h"
#include "reports/forms/ListaDeFuncionarios.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TTermoDeRescisao;
class QTabWidget;
class TEditorDeData;
class TListaDeFuncionarios;
struct TAjustesDoFormulario;
struct TEscolhasDaFolha;

// Every payroll sheet and receipt, printed from the stored entries: the
// dispatcher's code gives the title (which picks the builder), the movement
// type, the templates and the optional controls.
class TListagemDaFolhaAnalitica : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  explicit TListagemDaFolhaAnalitica(QWidget* parent = nullptr);
  ~TListagemDaFolhaAnalitica() override;

  // The dispatcher's settings of a code: title, type, sentence, controls.
  void AplicaAjustes(const TAjustesDoFormulario& ajustes);
  // The choices on the screen as the printing road takes them.
  TEscolhasDaFolha Escolhas() const;

  void mDataInicialExit();
  void mDataFinalExit();
  void mFuncionarioInicialExit();
  void mFuncionarioFinalExit();
  void mBotaoAdicEventoClick();
  void mBotaoRetiraEventoClick();
  // "&Calcular" of the termination form: the rubric grid of the first worker.
  void mBotaoCalculaClick();
  const TTermoDeRescisao& TermoDeRescisao() const { return *m_termo; }

  QLabel* mLabelTipoMovto;
  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  TListaDeFuncionarios* mFuncionarioInicial;
  QLabel* LabelDataA;
  TListaDeFuncionarios* mFuncionarioFinal;
  QLabel* mLabelDepartamento;
  QComboBox* mDepartamento;
  QGroupBox* mGroupBoxSelEventos;
  QComboBox* mEventoSelecionado;
  QPushButton* mBotaoAdicEvento;
  QPushButton* mBotaoRetiraEvento;
  class QListWidget* cxListBox2;
  QCheckBox* mCheckAdiantamento;
  QLabel* mLabelMensagens;
  QLineEdit* mMensagem1;
  QLineEdit* mMensagem2;
  QCheckBox* mImprimeEventosZerados;
  QPushButton* mBotaoCalcula;
  // Grouped by TipoProvDescontos with each group's sum; zero rows hidden;
  // the value column is editable.
  QTreeWidget* DBGridRescisao;
  QTabWidget* mPaginas;
  // "Filtrar": the employees of the last sheet or receipts and the filter
  // the next printout takes (the rows of the column that begin with the text).
  QTableWidget* mMeuBrowse1;
  QComboBox* mCampoDoFiltro;
  QLineEdit* mTextoDoFiltro;

 protected:
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  QString Letra() const;
  void RefazFaixa(bool guardaDigitados);
  void MostraFuncionariosDoFiltro();
  void FiltraAGrade();
  void MostraRubricas();
  void RubricaEditada(QTreeWidgetItem* item, int coluna);

  TPeriodoEFaixa m_campos;
  std::unique_ptr<TTermoDeRescisao> m_termo;
  bool m_mostrandoRubricas = false;
};
