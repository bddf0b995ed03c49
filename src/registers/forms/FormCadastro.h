#pragma once

// The base of every register window: header bar with its close button, the
// browse panel below it, and the opening of FormShow in its fixed order.
//
// How a window is built on it (TCadastroCidades is the shortest example):
//  - derive from TFormCadastro and, in the constructor, set the panel's caption
//    (DefineTitulo), fill VisaoDoCadastro() with the columns in order, and put
//    any own buttons of the header bar into BotoesDoCabecalho();
//  - say what it opens: AbreTabelasDoModulo() (the data module's opening
//    routine: DMPrincipal().AbreTabelas(), DMDaEmpresa().AbreTabelas(),
//    DMPrincipal().AbreUsuarios()...), TabelaDoCadastro() and
//    PesquisaDoCadastro() (the edit dataset and its search clone);
//  - when it needs code tables, list them in ArquivosDeCodigos() in the order
//    it checks them and rebuild the choices from LinhasDoArquivo() in
//    PreencheEscolhas();
//  - PainelComecaOculto() true for the windows whose panel is prepared and
//    shown last (cities, states, profiles, worker history);
//  - register it on its dispatcher code in RegistroDosCadastros.cpp.
// The window frees itself when closed; the datasets stay open in their module.

#include <QHash>
#include <functional>
#include <QStringList>

#include "database/VisaoDoCadastro.h"
#include "foundation/forms/FormBase.h"

class QHBoxLayout;
class QPushButton;
class TCursorDeDados;
class TTabela;
class TmBarraVerdeSup;
class TmBotaoFechar;
class TmMaisNovoMeuBrowse;

inline const QString kNaoConseguiAbrirATabela = QStringLiteral("Nao consegui abrir a tabela!");

class TFormCadastro : public TFormBasico {
  Q_OBJECT

 public:
  explicit TFormCadastro(QWidget* parent = nullptr);
  ~TFormCadastro() override;

  // Opening, in order: (1) code-table files checked and read, the first missing
  // one reported and the window closed; (2) AbreATabela, "Nao consegui abrir a
  // tabela!" and the close asked for, the steps after it still running;
  // (3) header text = panel caption; (4) the panel's sources on the datasets;
  // (5) the panel's styles, key handler and drawing (the panel applies them to
  // whatever view it shows); (6) choices rebuilt from the files; (7) the
  // register view handed to the panel; (8) panel prepared and shown when it
  // starts hidden. Runs once, on the first show.
  void FormShow();
  // Hourglass, the module's opening routine, normal cursor; whether it opened.
  bool AbreATabela();
  void mBotaoFecharClick();
  // What the focused field of the window holds goes to its row now, as
  // leaving the field would do: before anything a close or a button runs.
  virtual void ConfirmaCampoComFoco();
  // Saves the row being typed in the register, as leaving the row would. A
  // row the register refuses stays typed on the screen and the answer is
  // false: the window does not close over it.
  virtual bool GravaAoFechar();
  // What a window does more when it closes; the base frees it.
  virtual void FormClose() {}

  // The panel's caption, copied into the header bar when the window opens.
  void DefineTitulo(const QString& titulo);
  QString Titulo() const;

  // True once FormShow ran and AbreATabela answered true.
  bool TabelasAbertas() const { return m_tabelasAbertas; }
  // The lines of a code-table file read in step 1; empty for any other.
  QStringList LinhasDoArquivo(const QString& nome) const { return m_linhas.value(nome); }
  TVisaoDoCadastro& VisaoDoCadastro() { return m_visao; }
  // The register view's column of `campo` (nullptr when it has none).
  TColunaDaVisao* ColunaDaVisao(const QString& campo);
  // Where a window puts its own header buttons, left of the close button.
  QHBoxLayout* BotoesDoCabecalho() const { return m_botoes; }
  // A header button that calls `acao`; its object name is `nome`.
  QPushButton* AcrescentaBotao(const QString& nome, const QString& texto, std::function<void()> acao);

  // Columns most registers share, put where the window's order has them.
  // ESOCIALSTATUS "Status eSocial" with the eight statuses.
  static void AcrescentaStatusESocial(TVisaoDoCadastro& visao);
  // INIVALIDADE "Inicio Validade" and FIMVALIDADE.
  static void AcrescentaValidade(TVisaoDoCadastro& visao,
                                 const QString& tituloDoFim = QStringLiteral("Fim da Validade"));
  // Hidden: ESOCIALDATASTATUS and ESOCIALRECIBO.
  static void AcrescentaOcultasESocial(TVisaoDoCadastro& visao);
  // Hidden and read-only: DIGITADOR, DIGITACAO, ALTERACAO.
  static void AcrescentaAuditoria(TVisaoDoCadastro& visao);
  // A required text column: a value typed empty is refused with `inicio` + the
  // typed value + " Inválido!" ("Erro: Codigo ", "Erro: Nome ").
  static void ExigeTexto(TColunaDaVisao& coluna, const QString& inicio);

  TmBarraVerdeSup* mBarraVerdeSup;
  TmBotaoFechar* mBotaoFechar;
  TmMaisNovoMeuBrowse* mMaisNovoMeuBrowse;

 protected:
  virtual QStringList ArquivosDeCodigos() const { return {}; }
  virtual bool AbreTabelasDoModulo() = 0;
  virtual TTabela* TabelaDoCadastro() = 0;
  virtual TCursorDeDados* PesquisaDoCadastro() = 0;
  virtual void PreencheEscolhas() {}
  virtual bool PainelComecaOculto() const { return false; }
  virtual QString MensagemDeTabelaFechada() const { return kNaoConseguiAbrirATabela; }
  // After the eight steps, with the tables open.
  virtual void AposAbrir() {}

  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  // Tab runs through the window's fields in screen order, the header bar's
  // buttons last.
  bool focusNextPrevChild(bool proximo) override;

 private:
  TVisaoDoCadastro m_visao;
  QHash<QString, QStringList> m_linhas;
  QHBoxLayout* m_botoes;
  QString m_titulo;
  bool m_mostrado = false;
  bool m_tabelasAbertas = false;
};
