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

QString IDialogos::EscolheArquivoParaAbrir(const QString&, const QString& pasta, const QString& filtro,
                                           const QString&) {
  return EscolheArquivo(TEscolhaDeArquivo::Abrir, pasta, filtro);
}

QString IDialogos::CaixaDeEntrada(const QString&, const QString&, const QString& padrao) { return padrao; }

void IDialogos::MostraEspera(const QString& texto) {
  if (!texto.isEmpty()) std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

std::optional<QString> IDialogos::EntradaDeTexto(const QString&, const QString&, const QString& padrao) {
  return padrao;
}

void IDialogos::Progresso(const QString&, const QString&, int, int) {}

bool IDialogos::ProgressoInterrompivel(const QString& titulo, const QString& passo, int atual, int total) {
  Progresso(titulo, passo, atual, total);
  return true;
}

void IDialogos::FimDoProgresso() {}

namespace {

// Nested scopes share one window: only the outermost one closes it, and only
// when some step was shown.
int g_niveisDeProgresso = 0;
bool g_progressoMostrado = false;

}  // namespace

QString TextoDoPasso(int atual, int total, const QString& texto) {
  return QStringLiteral("%1 de %2: %3").arg(atual).arg(total).arg(texto);
}

TProgresso::TProgresso(QString titulo, TInterrupcao interrupcao)
    : m_titulo(std::move(titulo)), m_interrupcao(interrupcao) {
  ++g_niveisDeProgresso;
}

TProgresso::~TProgresso() {
  if (--g_niveisDeProgresso > 0 || !g_progressoMostrado) return;
  g_progressoMostrado = false;
  Dialogos().FimDoProgresso();
}

bool TProgresso::Passo(const QString& texto) { return Mostra(texto, 0, 0); }

bool TProgresso::Passo(int atual, int total, const QString& texto) {
  return Mostra(TextoDoPasso(atual, total, texto), atual, total);
}

bool TProgresso::Mostra(const QString& passo, int atual, int total) {
  // Once asked to stop, the work stops: no later step is offered again.
  if (m_interrompido) return false;
  g_progressoMostrado = true;
  if (m_interrupcao == TInterrupcao::NaoPermite) {
    Dialogos().Progresso(m_titulo, passo, atual, total);
    return true;
  }
  m_interrompido = !Dialogos().ProgressoInterrompivel(m_titulo, passo, atual, total);
  return !m_interrompido;
}

IDialogos* InstalaDialogos(IDialogos* dialogos) {
  IDialogos* anterior = g_dialogos;
  g_dialogos = dialogos;
  return anterior;
}

IDialogos& Dialogos() { return g_dialogos != nullptr ? *g_dialogos : Console(); }
