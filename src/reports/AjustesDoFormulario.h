#pragma once

// The settings each report, guide and listing code opens its screen with.
// They belong to the printouts: the dispatcher below only knows the codes,
// and the printouts' forms and `zevrel` look their settings up here.
#include <QString>

#include "datamodules/ArqMenus.h"

// How a report, guide or listing screen opens for its code: the form, the
// title and movement-type letter it shows, the parts it shows or hides and the
// templates it offers. The dispatcher hands it to the action with the command.
struct TAjustesDoFormulario {
  QString Formulario;          // the form's class; empty: TListagemDaFolhaAnalitica
  QString Titulo;              // the title label (Label5 of the reports)
  bool DefineLetra = true;     // false: mLabelTipoMovto is left alone
  QString Letra;               // mLabelTipoMovto; empty: no letter
  QString Descricao;           // Label6; empty: left as designed
  bool MensagensDoRecibo = false;   // mLabelMensagens, mMensagem1, mMensagem2 shown
  bool SelecaoDeEventos = false;    // mGroupBoxSelEventos shown
  bool PresetAdiantamento = false;  // event "810" selected, mCheckAdiantamento ticked and shown
  bool CamposDaRescisao = false;    // mBotaoCalcula, mImprimeEventosZerados, DBGridRescisao shown
  bool EscondeDataA = false;        // LabelDataA hidden
  // The end-date adjustment of the form (AjustaDataFinal) runs instead of
  // the template preparation.
  bool AjustaDataFinal = false;
  QString Mascara;             // the templates offered ("Folha Analitica*.REL")
  QString ModeloPadrao;        // the one selected
};

// The settings of a code of AbreRelatorio, AbreFuncionarios (2, 3), AbreEventos
// (2) or AbreDepartamentos (2); nullptr for any other.
const TAjustesDoFormulario* AjustesDoFormulario(TDespachante despachante, int codigo);

