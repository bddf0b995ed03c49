#pragma once

#include "reports/ImpressaoDasListagens.h"
#include "reports/forms/FormularioDeRelatorio.h"

class QSpinBox;

// The listings of a register without choices of their own: the template and
// the hidden first-page number (1). The events form lists the catalogue, the
// departments form (TListagemDosDepartamentos) the departments.
class TListagemDeCadastro : public TFormularioDeRelatorio {
  Q_OBJECT

 public:
  TListagemDeCadastro(const QString& classe, TListagem listagem, QWidget* parent = nullptr);

  QLabel* LabelPaginaInicial;
  QSpinBox* mPaginaInicial;

 protected:
  bool AbreATabela() override;
  TRelatorio* Prepara(bool desenha) override;
  void Termina() override;

 private:
  TEscolhasDaListagem Escolhas() const;
  TListagem m_listagem;
};

class TListagemDosEventos : public TListagemDeCadastro {
  Q_OBJECT

 public:
  explicit TListagemDosEventos(QWidget* parent = nullptr);
};
