#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/forms/FormBase.h"
#include "payroll/ConsultasDaFolha.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TClssMovtoFuncionarioCtrl;
class TEditorDeData;

// "Cálculo de Médias": the average salary of a vacation or a 13th salary from
// the events paid in the months before the competence (CalculoDaMedia). The
// entry screen opens it for its controller and waits; the average shown and
// its memo go back through the function the opener gives (DevolveMedia) when
// the header's close button is pressed or Enter or Tab leaves the average.
class TFormCalcMedia : public TFormBasico {
  Q_OBJECT

 public:
  using TDevolucao = std::function<void(const QString& media, const QStringList& memoria)>;
  explicit TFormCalcMedia(QWidget* parent = nullptr);

  void Prepara(TClssMovtoFuncionarioCtrl& controlador, TDevolucao devolve);
  // "Calcula as Médias".
  void mBotaoCalcMediaClick();
  bool CalculaMedia();
  void PreparaGrade();
  void DevolveMedia();

  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QLineEdit* mNumMeses;
  QLineEdit* mValorDeAdicionais;
  QLineEdit* mSalarioMedio;
  QLineEdit* mCodFuncionario;
  QLineEdit* mCargaHoras;
  QLineEdit* mCargaDias;
  QLineEdit* mSalarioBase;
  QLabel* Label1;
  QPushButton* mBotaoCalcMedia;
  QTableView* cxGrid1;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  TClssMovtoFuncionarioCtrl* m_controlador = nullptr;
  TDevolucao m_devolve;
  QStringList m_memoria;
  std::vector<TLinhaDeMedia> m_tabela;
  QStandardItemModel* m_grade;
  bool m_devolvida = false;
};

// The entry screen's average calculator, modal over it.
void RegistraCalculadoraDeMedia();
