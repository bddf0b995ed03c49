#pragma once

// "Repete a Folha de Um Mês para Outro": which events of a month already
// launched the option "Repete a Folha" of the batch generation repeats. Its
// "| &Fechar" hands the ticked events (and the month) to the generation.

#include "foundation/forms/FormBase.h"

class QListWidget;
class QPushButton;
class TEditorDeData;
class TGerarFolha;
class TmBotaoFechar;

class TRepetirFolha : public TFormBasico {
  Q_OBJECT

 public:
  TRepetirFolha(TGerarFolha& geracao, QWidget* parent = nullptr);

  TmBotaoFechar* mBotaoFechar;
  TEditorDeData* mDataAuxInicial;
  QPushButton* mBotaoOk;
  QListWidget* mListBox1;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ListaEventos();
  void Fecha();

  TGerarFolha& m_geracao;
};
