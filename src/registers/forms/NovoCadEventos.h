#pragma once

#include <memory>

#include "registers/forms/FormCadastro.h"

class QSplitter;
class QTableView;
class TFiltroDaGrade;
class TModeloDaTabela;
class TProtecaoDeEventosReservados;

// "Eventos e Rubricas": the payroll events of the main database, a list on
// the left and the card of the current event on the right. Codes above 799
// are the program's own; every close copies the catalogue into the open
// company, so the payroll sees the changes.
class TNovoCadEventos : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TNovoCadEventos(QWidget* parent = nullptr);
  ~TNovoCadEventos() override;

  void mBotaoMudaStatusClick();
  void mBotaoCriaS1010Click();
  // The event list's widths for a screen of `largura` pixels (list,
  // description, status); zeros keep the design sizes.
  struct TLarguras {
    int Lista = 0, Descricao = 0, Status = 0;
  };
  static TLarguras LargurasDaLista(int largura);

  QPushButton* mBotaoCriaS1010;
  QPushButton* mBotaoMudaStatus;
  QSplitter* Splitter1;
  QTableView* cxGridEventos;

 protected:
  QStringList ArquivosDeCodigos() const override;
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  QString MensagemDeTabelaFechada() const override;
  void PreencheEscolhas() override;
  void AposAbrir() override;
  void FormClose() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ListaClicada(const QModelIndex& indice);
  void MostraEventoAtual();
  void MostraGrupos();

  std::unique_ptr<TModeloDaTabela> m_modelo;
  std::unique_ptr<TFiltroDaGrade> m_filtroDaLista;
  std::unique_ptr<TProtecaoDeEventosReservados> m_protecao;
  TVisaoDoCadastro m_visaoDaLista;
};
