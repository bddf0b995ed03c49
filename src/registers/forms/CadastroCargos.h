#pragma once

#include <QVariant>
#include <memory>

#include "registers/forms/FormCadastro.h"

class TListaDeOcupacoes;

// "Cadastro de Cargos": the open company's jobs. The occupation (CBO) comes
// from the shipped occupation list; choosing one writes its description into
// the job. "Criar S-1030" makes the jobs' eSocial rows.
class TCadastroCargos : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroCargos(QWidget* parent = nullptr);
  ~TCadastroCargos() override;

  // The drop-down of the CBO column closed on `cbo`: the occupation's
  // description becomes the job's DESCRICAO.
  void cxGrid1DBTableView1CBO2PropertiesCloseUp(const QString& cbo);
  const TListaDeOcupacoes& ListaDeOcupacoes() const { return *m_ocupacoes; }

  QPushButton* mBotaoCriarS1030;

 protected:
  QStringList ArquivosDeCodigos() const override;
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  void PreencheEscolhas() override;
  void AposAbrir() override;

 private:
  std::unique_ptr<TListaDeOcupacoes> m_ocupacoes;
  qint64 m_linhaDoCBO = -1;  // the row being edited (0: a new one), -1 none
  QVariant m_cboDaLinha;
};
