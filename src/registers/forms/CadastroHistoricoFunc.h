#pragma once

#include <array>

#include "registers/forms/FormCadastro.h"

class QComboBox;

// The history of the worker on which the worker register stands: vacations,
// leaves, salary and job changes, union dues and other entries, one kind at a
// time, each with a view of its own. "Novo" inserts a row of the kind shown.
class TCadastroHistoricoFunc : public TFormCadastro {
  Q_OBJECT

 public:
  explicit TCadastroHistoricoFunc(QWidget* parent = nullptr);

  // 1 "Férias" to 5 "Contribuição Sindical", 6 "Outros".
  int TipoAtual() const;
  // Shows the kind chosen in the box: its view and its rows.
  void cxComboBoxTipoChange();
  // The box's list closed: the same, with the rows read again.
  void cxComboBoxTipoCloseUp();
  // "Novo": a row of the worker, of the kind shown.
  void mBotaoNovoClick();

  QComboBox* cxComboBoxTipo;

 protected:
  bool AbreTabelasDoModulo() override;
  TTabela* TabelaDoCadastro() override;
  TCursorDeDados* PesquisaDoCadastro() override;
  bool PainelComecaOculto() const override { return true; }
  void AposAbrir() override;

 private:
  void CriaVisoes();
  std::array<TVisaoDoCadastro, 6> m_visoes;
};

// Whether a history row of OCORRENCIA `ocorrencia` is listed under kind `tipo`
// (1 to 6). "Outros" lists the codes above 5 and the rows without one, which
// is what its own "Novo" leaves.
bool OcorrenciaDoTipo(const QVariant& ocorrencia, int tipo);
