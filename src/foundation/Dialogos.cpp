#include "foundation/Dialogos.h"

#include <cstdio>

namespace {

// Without a screen (the database tool, a failed start) messages go to stderr and
// questions take their default answer: nothing waits for a keyboard.
class DialogosDeConsole final : public IDialogos {
 public:
  void Aviso(const QString& texto) override { Escreve(texto); }
  void MostraMensagem(const QString& texto) override { Escreve(texto); }
  void MensagemLista(const QString& titulo, const QStringList& linhas) override {
    Escreve(titulo);
    for (const QString& linha : linhas) Escreve("  " + linha);
  }
  QString Pergunta(const QString& pergunta, const QString& padrao) override {
    const QString resposta = padrao == QLatin1String("S") ? "S" : "N";
    Escreve(pergunta + " [" + resposta + "]");
    return resposta;
  }
  void CursorOcupado(bool) override {}
  QString EscolheArquivo(TEscolhaDeArquivo, const QString& proposto, const QString&) override {
    Escreve(QStringLiteral("Arquivo: ") + proposto + QStringLiteral(" [cancelado]"));
    return QString();
  }
  QString CaixaDeEntrada(const QString& titulo, const QString& pergunta, const QString& padrao) override {
    Escreve(titulo + QStringLiteral(": ") + pergunta + QStringLiteral(" [") + padrao + QStringLiteral("]"));
    return padrao;
  }

 private:
  static void Escreve(const QString& texto) {
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
  }
};

DialogosDeConsole& Console() {
  static DialogosDeConsole console;
  return console;
}

IDialogos* g_dialogos = nullptr;

}  // namespace

QString IDialogos::EscolheArquivo(TEscolhaDeArquivo, const QString&, const QString&) { return QString(); }

QString IDialogos::CaixaDeEntrada(const QString&, const QString&, const QString& padrao) { return padrao; }

void IDialogos::MostraEspera(const QString& texto) {
  if (!texto.isEmpty()) std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

IDialogos* InstalaDialogos(IDialogos* dialogos) {
  IDialogos* anterior = g_dialogos;
  g_dialogos = dialogos;
  return anterior;
}

IDialogos& Dialogos() { return g_dialogos != nullptr ? *g_dialogos : Console(); }
