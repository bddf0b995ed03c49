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
  std::optional<QString> EntradaDeTexto(const QString& titulo, const QString& pergunta,
                                        const QString& padrao) override {
    return CaixaDeEntrada(titulo, pergunta, padrao);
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

std::optional<QString> IDialogos::EntradaDeTexto(const QString&, const QString&, const QString& padrao) {
  return padrao;
}

void IDialogos::IniciaProgresso(const QString&, int) {}

bool IDialogos::PassoDoProgresso(int, const QString&) { return true; }

void IDialogos::TerminaProgresso() {}

QString TextoDoPasso(int passo, int total, const QString& texto) {
  const QString contagem = QStringLiteral("%1 de %2").arg(passo).arg(total);
  return texto.isEmpty() ? contagem : contagem + QStringLiteral(": ") + texto;
}

TProgresso::TProgresso(const QString& titulo, int total) { Dialogos().IniciaProgresso(titulo, total); }

TProgresso::~TProgresso() { Dialogos().TerminaProgresso(); }

bool TProgresso::Passo(int passo, const QString& texto) {
  // Once asked to stop, the work stops: no later step is offered again.
  if (!m_interrompido && !Dialogos().PassoDoProgresso(passo, texto)) m_interrompido = true;
  return !m_interrompido;
}

IDialogos* InstalaDialogos(IDialogos* dialogos) {
  IDialogos* anterior = g_dialogos;
  g_dialogos = dialogos;
  return anterior;
}

IDialogos& Dialogos() { return g_dialogos != nullptr ? *g_dialogos : Console(); }
