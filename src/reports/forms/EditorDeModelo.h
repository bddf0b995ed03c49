#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPlainTextEdit;
class QTreeWidget;
class TRelatorio;

// The template editor behind "&Desenha": the file's text, the "Brisca"
// functions by category with their descriptions, "Verificar" (the template's
// errors with their lines), "Visualizar" (prepares the text into the
// preview) and "Salvar" (into that file only, whole or not at all).
class TEditorDeModelo : public QDialog {
  Q_OBJECT

 public:
  TEditorDeModelo(TRelatorio& relatorio, QString arquivo, QWidget* parent = nullptr);

  QPlainTextEdit* Texto() const { return m_texto; }
  QListWidget* Erros() const { return m_erros; }
  QTreeWidget* Funcoes() const { return m_funcoes; }

  // The errors of the text as it stands; none: "Nenhum erro encontrado.".
  QStringList Verifica();
  void Visualiza();
  bool Salva();
  bool Salvo() const { return m_salvo; }

  // Opens the editor on the file, modal; true when the user saved.
  static bool Edita(TRelatorio& relatorio, const QString& arquivo);

 private:
  TRelatorio& m_relatorio;
  QString m_arquivo;
  QPlainTextEdit* m_texto = nullptr;
  QListWidget* m_erros = nullptr;
  QTreeWidget* m_funcoes = nullptr;
  bool m_salvo = false;
};
