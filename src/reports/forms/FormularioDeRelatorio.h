#pragma once

#include <QString>

#include "foundation/forms/FormBase.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TRelatorio;

// The frame every report form shares: the title and its sentence, the
// templates of the form's mask, "&Ok", "&Cancela" and, for privileged users,
// "&Desenha"; the tables opened before anything shows, and the printing road
// (build, load, variables, then the preview or the template editor). The
// forms add their own choices between the sentence and the template list.
class TFormularioDeRelatorio : public TFormBasico {
  Q_OBJECT

 public:
  explicit TFormularioDeRelatorio(const QString& classe, QWidget* parent = nullptr);

  // The templates of `mascara` ("Folha Analitica*.REL") in TipoRelatorio,
  // `padrao` selected (the first when it is not there).
  void PreparaFormulario(const QString& mascara, const QString& padrao);
  // The selected template, without ".REL"; empty when the list has none.
  QString ModeloEscolhido() const;
  bool SelecionaModelo(const QString& nome);

  // Opens the tables the form reads; when they cannot be opened says "Nao
  // Consegui Abrir os Arquivos" and closes. False when the form closed.
  bool FormShow();
  // The tables opened and the form set up: false before the show or when it
  // could not open (it is then closing).
  bool TabelasAbertas() const { return m_tabelasAbertas; }
  // "&Ok" (the preview) or "&Desenha" (the template editor).
  void mBotaoOkClick(bool desenha);

  QLabel* Label5;
  QLabel* Label6;
  QListWidget* TipoRelatorio;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;
  QPushButton* mBotaoDesenha;

 protected:
  // Where the forms put their own choices.
  QVBoxLayout* Corpo() const { return m_corpo; }
  virtual bool AbreATabela() = 0;
  // After the tables opened: the form's defaults (period, range...). False
  // when the form closed.
  virtual bool AposAbrirTabelas() { return true; }
  // The rows, the template and the variables: the report to show, or nullptr
  // when nothing prints (the user was told).
  virtual TRelatorio* Prepara(bool desenha) = 0;
  // After the preview or the editor.
  virtual void Termina() {}
  void showEvent(QShowEvent* evento) override;

 private:
  QVBoxLayout* m_corpo;
  bool m_abriu = false;
  bool m_tabelasAbertas = false;
};

// The company's departments in a lookup: an empty first item, then "CODIGO -
// NOME" with the code as the item's data.
void PreencheDepartamentos(QComboBox& lista);
// The code chosen or typed (empty: none).
QString DepartamentoEscolhido(const QComboBox& lista);
// A caption and its edit (named `nome`) appended to `linha`: the period
// ("99/9999") and number fields the guide and SEFIP forms open with. A
// `tamanho` of 0 takes any length.
QLineEdit* CampoComRotulo(QWidget* pai, QBoxLayout& linha, const QString& rotulo, const QString& nome, int largura,
                          int tamanho = 0, const QString& mascara = QString());
