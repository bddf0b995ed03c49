#pragma once

#include <QComboBox>

// An employee code field with its drop-down over the movement browse of
// employees (code, name, admission, dismissal), ordered by code before it
// opens. What is typed stays as typed: the forms read the text.
class TListaDeFuncionarios : public QComboBox {
  Q_OBJECT

 public:
  explicit TListaDeFuncionarios(const QString& nome, QWidget* parent = nullptr);
  // The rows of the browse as they stand now.
  void Carrega();
  QString Codigo() const { return currentText(); }
  void DefineCodigo(const QString& codigo) { setEditText(codigo); }
  void showPopup() override;
};
