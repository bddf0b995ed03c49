#pragma once

#include "foundation/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QWidget;
class TGradeDeFuncionarios;
class TListaSuspensa;
class TmMaisNovoMeuBrowse;

// "Planos de Saude": the health-plan payments of one employee in a
// competence, per operator and dependant, the amount paid for the holder and
// for the dependant (PlanosDeSaude). The employees of the working month are
// listed on the left; a click shows the one clicked.
class TMovPlanoSaude : public TFormBasico {
  Q_OBJECT

 public:
  explicit TMovPlanoSaude(QWidget* parent = nullptr);

  using TFormBasico::Mostra;

  // The tables the screen reads; false, after "Nao Consegui Abrir os
  // Arquivos", when one of them could not be opened.
  bool AbreATabela();
  // The competence "AAAAMM" into mCompetencia (the header follows) and the
  // employee's payments of that competence into the grid.
  void Mostra(qint32 idFuncionario, const QString& competencia);
  void MostraCabecalho();
  void GridEscolhaFuncionariosDBTableView1CellClick(int linha);

  QWidget* PanelEscolhaFuncionarios;
  QLineEdit* mPesquisaNomeFuncionario;
  TGradeDeFuncionarios* GridEscolhaFuncionarios;
  QLineEdit* mCompetencia;
  QLabel* mLabelMes;
  QLabel* mLabelFuncionario;
  QLabel* mLabelDocumentos;
  TmMaisNovoMeuBrowse* cxGrid1;

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void FormResize();

  TListaSuspensa* m_listaDePesquisa = nullptr;
};

// The entry screen's opener ("Plano de Saude").
void RegistraPlanoDeSaude();
