#pragma once

// "Repete as Tabelas de Um Mês para Outro": the tax tables of one day copied
// to another, as the batch generation and the entry screen offer when a
// month has none.

#include <QDate>

#include "foundation/forms/FormBase.h"

class QPushButton;
class TEditorDeData;

class TRepetirTabelas : public TFormBasico {
  Q_OBJECT

 public:
  explicit TRepetirTabelas(QWidget* parent = nullptr);
  // What an opener sets after creation: the source and the target day.
  void DefineDatas(const QDate& origem, const QDate& destino);

  TEditorDeData* mDataInicial;
  TEditorDeData* mDataFinal;
  QPushButton* mBotaoOk;
  QPushButton* mBotaoCancela;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Ok();
  bool m_aberta = false;
};
