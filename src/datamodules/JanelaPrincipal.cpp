#include "datamodules/JanelaPrincipal.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

#include "datamodules/uDMPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/ValoresLembrados.h"

namespace {

IJanelaPrincipal* g_janela = nullptr;
std::function<bool()> g_login;
std::function<void()> g_verificacao;

const QString kUltimaExecucao = QStringLiteral("Tovan/mDataUltimaExecucaoMaquina");

}  // namespace

void DefineJanelaPrincipal(IJanelaPrincipal* janela) { g_janela = janela; }

IJanelaPrincipal* JanelaPrincipal() { return g_janela; }

void DefineLogin(std::function<bool()> login) { g_login = std::move(login); }

bool TemLogin() { return static_cast<bool>(g_login); }

bool ExecutaLogin() { return g_login ? g_login() : true; }

void DefineVerificacaoDeAtualizacao(std::function<void()> verificacao) { g_verificacao = std::move(verificacao); }

void ExecutaVerificacaoDeAtualizacao() {
  if (g_verificacao) g_verificacao();
}

bool PrimeiraExecucaoDoDia(QDate hoje) {
  const auto registro = ValoresLembrados(kArquivoDoRegistro);
  const QString dia = hoje.toString(QStringLiteral("dd/MM/yyyy"));
  if (registro->value(kUltimaExecucao).toString() == dia) return false;
  registro->setValue(kUltimaExecucao, dia);
  return true;
}

QRect GeometriaDaJanelaPrincipal(QSize tela) {
  int largura = tela.width() - 20;
  if (tela.width() > 1365)
    largura = 1384;
  else if (tela.width() > 1280)
    largura = 1298;
  const int altura = tela.height() <= 768 ? tela.height() - 37 : 730;
  const int esquerda = tela.width() / 2 - largura / 2;
  return QRect(esquerda, 10, largura, altura);
}

int TamanhoDaFonteInicial(QSize tela) { return tela.height() > 768 ? 10 : 9; }

QString TextoDaDataDaBarra(QDate data) {
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(data, QStringLiteral("dddd, dd 'de ' MMMM yyyy"));
}

void MudaTamanhoDaFonte(int passo) {
  int& tamanho = ConfiguracaoDoUsuario().TamanhoDaFonte;
  tamanho = passo > 0 ? std::min(tamanho + 1, 12) : std::max(tamanho - 1, 8);
  DMPrincipal().AplicaTamanhoDaFonte();
  const QString texto = QString::number(tamanho);
  Mensagem(QStringLiteral("Tamanho da fonte agora é ") + texto +
           QStringLiteral(". A alteração será visualizada ao abrir novas telas."));
  if (Pergunta(QStringLiteral("Faz esse tamanho ") + texto + QStringLiteral(" permanente?"), QStringLiteral("N")) ==
      QLatin1String("S"))
    DMPrincipal().GravaConfiguracao(QStringLiteral("CONFIGURACAO"), QStringLiteral("TAMANHO DA FONTE PADRAO"), texto);
}

bool LimpaUsuarioAoFechar() {
  if (TemInstalacao() && Instalacao().EhUsuarioPrivilegiado(UsuarioAtual)) return false;
  UsuarioAtual = kNinguemLogado;
  return true;
}

void AtualizaListaDeDiretorios() {
  const QString pasta = BDPrincipal().PastaBase;
  if (pasta.isEmpty() || QDir(pasta) == QDir::current()) return;
  if (!QDir::setCurrent(pasta))
    throw std::runtime_error(
        (QStringLiteral("Erro: não foi possível entrar na pasta ") + QDir::toNativeSeparators(pasta)).toStdString());
}

QStringList ListaModelosDeRelatorio(const QString& mascara, const QString& pasta) {
  // The mask carries the templates' folder, so the listing does not depend on
  // `pasta`; the process ends up in the base folder all the same.
  Q_UNUSED(pasta);
  try {
    AtualizaListaDeDiretorios();
  } catch (const std::exception&) {
  }
  QDir relatorios(BDPrincipal().PastaBase + QStringLiteral("Relatorios"));
  QStringList nomes = relatorios.entryList({mascara}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
  // In the order of a Windows folder listing: by name, case aside.
  std::sort(nomes.begin(), nomes.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  QStringList modelos;
  for (QString nome : nomes) {
    if (nome.isEmpty()) continue;
    nome.replace(QLatin1String(".rel"), QString());
    nome.replace(QLatin1String(".REL"), QString());
    modelos << nome;
  }
  return modelos;
}

void RestauraPapelDeParedeOriginal() {
  ValoresLembrados(kArquivoDaTelaPrincipal)->setValue(kChavePapelDeParede, kSemPapelDeParede);
}
