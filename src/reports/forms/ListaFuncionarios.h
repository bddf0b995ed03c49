#pragma once

#include "reports/ImpressaoDasListagens.h"
#include "reports/forms/FormularioDeRelatorio.h"
#include "reports/forms/ListaDeFuncionarios.h"

class QComboBox;
class QSpinBox;
class TEditorDeData;
class TListaDeFuncionarios;

// The employee listings, the dependants listings and the employee documents,
// each family by its template mask. The period's end is what "mDataAtual"
// and the dependants' ages refer to; the program's working date stays.
class TListagemDosFuncionarios : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  explicit TListagemDosFuncionarios(QWidget* parent = nullptr);

  void mDataInicialExit();

  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  TListaDeFuncionarios* mFuncionarioInicial;
  TListaDeFuncionarios* mFuncionarioFinal;
  QLabel* mLabelDepartamento;
  QComboBox* mDepartamento;
  QSpinBox* mPaginaInicial;

 protected:
  bool AbreATabela() override;
  bool AposAbrirTabelas() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;

 private:
  TEscolhasDaListagem Escolhas() const;

  TPeriodoEFaixa m_campos;
};
