#include "app/uDMPrincipal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

#include "database/GeradorDeID.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

namespace {

std::unique_ptr<TDMPrincipal> g_dmPrincipal;

const QString kUso = QStringLiteral("Use ZEV00 DriveDir /servidor=NomeServidor /driveservidor=C:");
const QString kServidor = QStringLiteral("/SERVIDOR=");
const QString kDrive = QStringLiteral("/DRIVESERVIDOR=");

// Widths of the ARQCONFIG columns: longer values are cut, never refused.
constexpr int kNomeConfig = 8;
constexpr int kSeccao = 20;
constexpr int kAtributo = 25;
constexpr int kConteudo = 50;

bool Comeca(const QString& texto, const QString& prefixo) { return texto.toUpper().startsWith(prefixo); }

QString ComBarra(QString pasta) {
  if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  return pasta;
}

// Blanks on the left up to `tamanho`, cut to it.
QString PreencheEsquerda(const QString& texto, int tamanho) {
  return texto.rightJustified(tamanho, QLatin1Char(' '), false).right(tamanho);
}

int InteiroOuZero(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? n : 0;
}

QString RemoveBrancosADireita(const QString& texto) {
  int fim = texto.size();
  while (fim > 0 && texto.at(fim - 1).isSpace()) --fim;
  return texto.left(fim);
}

}  // namespace

TDMPrincipal::TDMPrincipal() : m_conexao(QStringLiteral("ConnectionPrincipal")) {
  TClssBDPrincipal::DefineLeitores([this](TClssBDPrincipal& bd) { LeLinhaDeComando(bd); },
                                   [this](TClssBDPrincipal& bd) { LeVersaoBancoPrincipal(bd); });
}

TDMPrincipal::~TDMPrincipal() {
  TClssBDPrincipal::DefineLeitores({}, {});
  m_conexao.Desconecta();
}

void TDMPrincipal::DefineLinhaDeComando(const QStringList& parametros, const QString& pastaAtual) {
  m_parametros = parametros;
  m_pastaAtual = pastaAtual;
  m_linhaDefinida = true;
}

void TDMPrincipal::LeLinhaDeComando(TClssBDPrincipal& bd) {
  if (!m_linhaDefinida) {
    QStringList argumentos = QCoreApplication::arguments();
    if (!argumentos.isEmpty()) argumentos.removeFirst();
    DefineLinhaDeComando(argumentos, QDir::currentPath());
  }
  const QString pastaAtual = ComBarra(m_pastaAtual);
  const QStringList& p = m_parametros;

  // Linux paths carry no drive letter: the drive is kept as the command line
  // gives it but takes no part in the database path.
  bd.Drive.clear();
  QString base;
  if (!p.isEmpty()) {
    base = p.at(0);
    if (base.startsWith(QLatin1String("/?"))) {
      bd.PrefixoServidor.clear();
      Mensagem(kUso);
      // An empty base would become the root folder: go on where the program runs.
      base = pastaAtual;
    } else if (Comeca(base, kServidor)) {
      bd.PrefixoServidor = base.mid(kServidor.size()).toUpper() + QLatin1Char(':');
      base = pastaAtual;
    }
  }
  if (p.size() == 2) {
    QString prefixo = p.at(0);
    bd.Drive = p.at(1);
    if (Comeca(bd.Drive, kDrive)) bd.Drive = bd.Drive.mid(kDrive.size()).toUpper();
    bd.PrefixoServidor =
        Comeca(prefixo, kServidor) ? prefixo.mid(kServidor.size()).toUpper() + QLatin1Char(':') : QString();
  } else if (p.size() == 3) {
    bd.PrefixoServidor = p.at(1);
    bd.Drive = p.at(2);
    if (Comeca(bd.PrefixoServidor, kServidor))
      bd.PrefixoServidor = bd.PrefixoServidor.mid(kServidor.size()).toUpper() + QLatin1Char(':');
    if (Comeca(bd.Drive, kDrive)) bd.Drive = bd.Drive.mid(kDrive.size()).toUpper();
  }
  if (bd.PrefixoServidor == QLatin1String(":")) bd.PrefixoServidor.clear();
  if (p.isEmpty()) base = pastaAtual;

  bd.PastaBase = ComBarra(QDir::cleanPath(QDir(pastaAtual).absoluteFilePath(base)));
  bd.Extensao = QStringLiteral(".FDB");
  bd.ArquivoPrincipal = bd.PastaBase + QStringLiteral("ZEV") + bd.Extensao;
  if (NomeDaConfiguracao.isEmpty()) NomeDaConfiguracao = Programa().NomeCurto.trimmed() + QStringLiteral("INI");
}

QString TDMPrincipal::CaminhoDoBancoPrincipal(const TClssBDPrincipal& bd) const {
  return bd.PrefixoServidor + bd.PastaBase + QStringLiteral("ZEV") + bd.Extensao;
}

void TDMPrincipal::ConectaBancoPrincipal() {
  m_conexao.Desconecta();
  m_configuracaoAberta = false;
  m_conexao.DefineBanco(CaminhoDoBancoPrincipal(BDPrincipal()));
  m_conexao.Conecta();
  AtualizaBancoDeDados();
  // Reconnected so that everything opened from here on sees the upgraded schema.
  m_conexao.Desconecta();
  m_conexao.Conecta();
}

void TDMPrincipal::DefineAtualizacao(std::function<bool(TDMPrincipal&)> atualizacao) {
  m_atualizacao = std::move(atualizacao);
}

bool TDMPrincipal::AtualizaBancoDeDados() { return m_atualizacao ? m_atualizacao(*this) : true; }

QString TDMPrincipal::LeVersaoDoBanco() {
  QString resultado = QStringLiteral("xxxxx");
  TConsulta q = m_conexao.Executa(QStringLiteral("SELECT * FROM VERSAODOBANCODADOS"));
  const bool temLinha = q.next();
  if (!temLinha || q.value(0).isNull() || q.value(0).toString().trimmed().isEmpty()) {
    Mensagem(QStringLiteral("Erro: Versão do banco de dados não pode ser identificada!"));
    return resultado;
  }
  const QDate data = q.value(1).toDateTime().date();
  resultado = q.value(0).toString() + QLatin1Char('|') + data.toString(QStringLiteral("yyyyMMdd"));
  return resultado;
}

void TDMPrincipal::LeVersaoBancoPrincipal(TClssBDPrincipal& bd) {
  const QString v = LeVersaoDoBanco();
  const QDate data = QDate::fromString(v.mid(5, 8), QStringLiteral("yyyyMMdd"));
  if (v.left(4) == QLatin1String("xxxx") || !data.isValid()) {
    MostraMensagem(QStringLiteral("Erro: nao foi possivel ler a versao do banco de dados principal!"));
    // The version stays unknown ("xxxx"): every step compares below it and the
    // program goes on instead of failing on a date that is not there.
    bd.CodigoDaVersao = QStringLiteral("xxxx");
    bd.TextoDaVersao = QStringLiteral("xxxx");
    return;
  }
  bd.CodigoDaVersao = v.left(4);
  bd.DataDaVersao = QDateTime(data, QTime(0, 0));
  bd.Release = QStringLiteral("0000");
  bd.TextoDaVersao = bd.CodigoDaVersao + data.toString(QStringLiteral("yyyyMMdd"));
}

void TDMPrincipal::EliminaBancosDaEmpresa(const QString& codigo) {
  // The code becomes part of a file name: only a company code may get there.
  static const QRegularExpression kCodigo(QStringLiteral("^[A-Za-z0-9]{1,3}$"));
  if (!kCodigo.match(codigo.trimmed()).hasMatch()) return;
  CursorDeEspera ampulheta;
  const TClssBDPrincipal& bd = BDPrincipal();
  const QString prefixo = bd.PastaBase + QStringLiteral("Dados/ZEV") + codigo.trimmed();
  if (!QFile::exists(prefixo + bd.Extensao)) return;
  QFile::remove(prefixo + bd.Extensao);
  QFile::remove(prefixo + QStringLiteral("ES") + bd.Extensao);
}

bool TDMPrincipal::AbreConfiguracao() {
  CursorDeEspera ampulheta;
  try {
    TConsulta q = m_conexao.Executa(QStringLiteral(
        "SELECT IDCONFIG, NOMECONFIG, SECCAO, ATRIBUTO, CONTEUDO FROM ARQCONFIG ORDER BY IDCONFIG"));
    m_configuracao.clear();
    while (q.next())
      m_configuracao.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString()});
    m_configuracaoAberta = true;
    return true;
  } catch (const EErroDeBanco& erro) {
    m_configuracaoAberta = false;
    Mensagem(erro.Texto());
    return false;
  }
}

void TDMPrincipal::LeConfiguracao() {
  if (!AbreConfiguracao()) return;
  // Rows are stored under the name cut to its column, so they are read that way.
  const QString nome = NomeDaConfiguracao.left(kNomeConfig);
  bool mudouFonte = false;
  for (const LinhaDeConfiguracao& linha : m_configuracao) {
    if (linha.nome != nome || linha.seccao.toUpper() != QLatin1String("CONFIGURACAO")) continue;
    const QString chave = linha.atributo.toUpper();
    if (chave == QLatin1String("MOEDA CORRENTE")) {
      MoedaCorrente = PreencheEsquerda(RemoveBrancosADireita(linha.conteudo), 5).toUpper();
    } else if (chave == QLatin1String("AO INICIAR VA PARA")) {
      TelaInicial = linha.conteudo.trimmed();
    } else if (chave == QLatin1String("TAMANHO DA FONTE PADRAO")) {
      ConfiguracaoDoUsuario().TamanhoDaFonte = InteiroOuZero(linha.conteudo);
      mudouFonte = true;
    }
  }
  if (mudouFonte) AplicaTamanhoDaFonte();
  m_configuracaoAberta = false;
  m_configuracao.clear();
}

void TDMPrincipal::GravaConfiguracao(const QString& seccao, const QString& atributo, const QString& conteudo) {
  if (!m_configuracaoAberta) AbreConfiguracao();
  if (!m_configuracaoAberta) {
    Mensagem(QStringLiteral("Erro: Arquivo de Configuração não Disponivel"));
    return;
  }
  const QString nome = NomeDaConfiguracao.left(kNomeConfig);
  const QString s = seccao.left(kSeccao);
  const QString a = atributo.left(kAtributo);
  const QString c = conteudo.left(kConteudo);
  try {
    TTransacao transacao(m_conexao);
    const QVariant id = m_conexao.Valor(
        QStringLiteral("SELECT FIRST 1 IDCONFIG FROM ARQCONFIG WHERE NOMECONFIG = ? AND SECCAO = ? "
                       "AND ATRIBUTO = ? ORDER BY IDCONFIG"),
        {nome, s, a});
    if (id.isValid()) {
      m_conexao.Executa(QStringLiteral("UPDATE ARQCONFIG SET CONTEUDO = ?, DIGITADOR = ?, "
                                       "ALTERACAO = CURRENT_DATE WHERE IDCONFIG = ?"),
                        {c, UsuarioAtual.left(10), id});
    } else {
      const qint64 novo = ProximoID(m_conexao, QStringLiteral("ARQCONFIG"), QStringLiteral("IDCONFIG"));
      m_conexao.Executa(QStringLiteral("INSERT INTO ARQCONFIG (IDCONFIG, NOMECONFIG, SECCAO, ATRIBUTO, "
                                       "CONTEUDO, DIGITADOR, DIGITACAO) VALUES (?, ?, ?, ?, ?, ?, CURRENT_DATE)"),
                        {novo, nome, s, a, c, UsuarioAtual.left(10)});
    }
    transacao.Confirma();
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
  }
  AbreConfiguracao();
}

void TDMPrincipal::AplicaTamanhoDaFonte() {
  m_estilos.TamanhoDoConteudo = ConfiguracaoDoUsuario().TamanhoDaFonte;
  m_estilos.TamanhoDoDestaque = ConfiguracaoDoUsuario().TamanhoDaFonte + 1;
}

TDMPrincipal& DMPrincipal() {
  if (!g_dmPrincipal) CriaDMPrincipal();
  return *g_dmPrincipal;
}

void CriaDMPrincipal() {
  // The old module goes first: it holds the connection name and the path readers.
  g_dmPrincipal.reset();
  g_dmPrincipal = std::make_unique<TDMPrincipal>();
}

void DestroiDMPrincipal() { g_dmPrincipal.reset(); }
