#include "reports/uDMContabilizacao.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <typeinfo>

#include "datamodules/Inicializacao.h"
#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Globais.h"
#include "foundation/ErroDeArquivo.h"
#include "registers/CadEmpresa.h"
#include "registers/PacoteDeDadosXML.h"

namespace {

std::unique_ptr<TDMContabilizacao> g_dmContabilizacao;

// The accounting product's tables, as its own program reads them.
const QString kPlanoDeContas = QStringLiteral("SELECT CONTA.* FROM CONTA ORDER BY CONTA");
const QString kConfiguracaoDasContas = QStringLiteral("SELECT PLANOCONFIG.* FROM PLANOCONFIG ORDER BY ORDEM");
const QString kDepartamentos = QStringLiteral("SELECT * FROM DEPARTAMENTOS ORDER BY IDDEPARTAMENTO");

// The journal's fields as the accounting product imports them, in this order.
std::vector<TColunaDoPacote> ColunasDoDiario() {
  using Tipo = TColunaDoPacote::Tipo;
  auto inteiro = [](const char* nome) {
    TColunaDoPacote c{QString::fromLatin1(nome), Tipo::Inteiro};
    c.Bytes = 4;
    return c;
  };
  auto texto = [](const char* nome, int largura) {
    return TColunaDoPacote{QString::fromLatin1(nome), Tipo::Texto, largura};
  };
  auto moeda = [](const char* nome) { return TColunaDoPacote{QString::fromLatin1(nome), Tipo::Moeda}; };
  return {inteiro("IDLancamento"),
          inteiro("IDNota"),
          texto("Sequencia", 2),
          TColunaDoPacote{QStringLiteral("Data"), Tipo::DataHora},
          texto("Conta", 23),
          texto("DescricaoDaConta", 50),
          texto("Historico", 105),
          moeda("Debitos"),
          moeda("Creditos"),
          texto("GrupoContabil", 48)};
}

// An empty text is no value: the packet leaves it out, as it does a Null.
QVariant TextoOuNulo(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }
QVariant MoedaOuNulo(const std::optional<Moeda>& valor) {
  return valor ? QVariant(valor->Texto(2, QLatin1Char('.'))) : QVariant();
}

}  // namespace

TDMContabilizacao::TDMContabilizacao() = default;

TDMContabilizacao::~TDMContabilizacao() {
  TabelaPesquisaCadPlanoContas.Fecha();
  TabelaPesquisaConfigContas.Fecha();
  TabelaPesquisaCadDepartamentos.Fecha();
  ConnectionDaEmpresaKOR.Desconecta();
}

void TDMContabilizacao::DefineNomeBDContabil(TClssBDDaEmpresa& bd, const QString& codigo) {
  bd.DefineArquivos(bd.PastaBase, codigo);
}

bool TDMContabilizacao::ConectaBDContabil(TClssBDDaEmpresa& bd) {
  FechaBDContabil();
  QString arquivo = bd.ArquivoDoBanco;
  const QString prefixo = BDPrincipal().PrefixoServidor;
  try {
    if (arquivo.isEmpty()) throw EErroDeBanco(QStringLiteral("código da empresa inválido"));
    if (prefixo.isEmpty()) {
      // A folder typed without its root is the base folder's, where the
      // program's relative paths lead.
      if (QFileInfo(arquivo).isRelative()) arquivo = BDPrincipal().PastaBase + arquivo;
      // The engine would make nothing of a missing file, but it is not ours
      // to create: it is refused before the engine sees it.
      if (!QFileInfo(arquivo).isFile()) throw EErroDeBanco(QStringLiteral("o arquivo não existe"));
    }
    ConnectionDaEmpresaKOR.DefineBanco(prefixo + arquivo);
    ConnectionDaEmpresaKOR.Conecta();
    bd.Conectado = true;
    return true;
  } catch (const EErroDeBanco& erro) {
    // The reason as the engine gave it: it never names the login.
    AvisoAoUsuario(QStringLiteral("Erro: Não foi possível realizar a conexão com o BD ") + arquivo +
                   QStringLiteral(". Motivo ") + erro.Texto());
  }
  bd.Conectado = false;
  return false;
}

bool TDMContabilizacao::FechaBDContabil() {
  try {
    for (TPesquisaContabil* p : {&TabelaPesquisaCadPlanoContas, &TabelaPesquisaConfigContas, &TabelaPesquisaCadDepartamentos})
      p->Fecha();
    for (TConjuntoDoRelatorio* c : {&TabelaCadPlanoContas, &TabelaConfigContas, &TabelaCadDepartamentos}) c->Fecha();
    ConnectionDaEmpresaKOR.Desconecta();
    return true;
  } catch (const std::exception& erro) {
    AvisoAoUsuario(QStringLiteral("não foi possível fechar a conexão com o Banco de Dados! ") +
                   QString::fromUtf8(erro.what()));
  }
  return false;
}

bool TDMContabilizacao::AbreTabelasContabeis() {
  const struct {
    TConjuntoDoRelatorio* tabela;
    TPesquisaContabil* pesquisa;
    const QString* sql;
  } tabelas[] = {{&TabelaCadPlanoContas, &TabelaPesquisaCadPlanoContas, &kPlanoDeContas},
                 {&TabelaConfigContas, &TabelaPesquisaConfigContas, &kConfiguracaoDasContas},
                 {&TabelaCadDepartamentos, &TabelaPesquisaCadDepartamentos, &kDepartamentos}};
  try {
    for (const auto& t : tabelas) {
      if (!t.tabela->Aberto()) t.tabela->Abre(ConnectionDaEmpresaKOR, *t.sql);
      if (!t.pesquisa->Ativa()) t.pesquisa->Clona(*t.tabela);
    }
    TabelaPesquisaCadPlanoContas.Ordena(QStringLiteral("DESCRICAO"));
    return true;
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(QStringLiteral("EErroDeBanco erro gerado, com mensagem : ") + erro.Texto());
  } catch (const std::exception& erro) {
    AvisoAoUsuario(QString::fromLatin1(typeid(erro).name()) + QStringLiteral(" erro gerado, com mensagem : ") +
                   QString::fromUtf8(erro.what()));
  }
  AvisoAoUsuario(QStringLiteral("Erro na abertura dos arquivos - "));
  return false;
}

void TDMContabilizacao::LimpaLancamentos() {
  CDSTempContab1.clear();
  CDSTempContabAux.clear();
}

void TDMContabilizacao::Lanca(const TLinhaDoResumoContabil& linha, const QDate& dataFinal, bool debito) {
  TLancamentoContabil lancamento;
  // Both lines of a pair carry the number of lines the journal had before it.
  const qint32 linhas = static_cast<qint32>(CDSTempContabAux.size());
  lancamento.IDNota = debito ? linhas : linhas - 1;
  lancamento.Sequencia = debito ? QStringLiteral("01") : QStringLiteral("02");
  lancamento.Data = dataFinal;
  lancamento.Conta = (debito ? linha.ContaDebito : linha.ContaCredito).trimmed();
  lancamento.GrupoContabil = lancamento.Conta;
  lancamento.Historico = QStringLiteral("Vlr.Ref.") + linha.Observacao;
  (debito ? lancamento.Debitos : lancamento.Creditos) = linha.Valor;
  CDSTempContabAux.push_back(std::move(lancamento));
}

void TDMContabilizacao::LancaDebito(const TLinhaDoResumoContabil& linha, const QDate&, const QDate& dataFinal) {
  Lanca(linha, dataFinal, true);
}

void TDMContabilizacao::LancaCredito(const TLinhaDoResumoContabil& linha, const QDate&, const QDate& dataFinal) {
  Lanca(linha, dataFinal, false);
}

QString TDMContabilizacao::ArquivoContabil(const QDate& dataInicial, const QDate& dataFinal) {
  const QString formato = QStringLiteral("ddMMyy");
  return BDPrincipal().PastaBase + QStringLiteral("Contabilizar/ZEV") + EmpresaAtual().Codigo.trimmed() +
         QLatin1Char('_') + dataInicial.toString(formato) + QLatin1Char('_') + dataFinal.toString(formato) +
         QStringLiteral(".XML");
}

QString TDMContabilizacao::GeraArquivoContabil(const QDate& dataInicial, const QDate& dataFinal) {
  TPacoteDeDados pacote;
  pacote.Colunas = ColunasDoDiario();
  for (const TLancamentoContabil& l : CDSTempContabAux)
    pacote.Linhas.push_back({l.IDLancamento ? QVariant(qlonglong(*l.IDLancamento)) : QVariant(),
                             QVariant(qlonglong(l.IDNota)), TextoOuNulo(l.Sequencia),
                             QVariant(l.Data.startOfDay()), TextoOuNulo(l.Conta), TextoOuNulo(l.DescricaoDaConta),
                             TextoOuNulo(l.Historico), MoedaOuNulo(l.Debitos), MoedaOuNulo(l.Creditos),
                             TextoOuNulo(l.GrupoContabil)});
  const QString arquivo = ArquivoContabil(dataInicial, dataFinal);
  pacote.Grava(arquivo);
  return arquivo;
}

QString TDMContabilizacao::DescricaoDaConta(const QString& reduzido) const {
  const QString conta = reduzido.trimmed();
  if (conta.isEmpty() || !TabelaCadPlanoContas.Aberto()) return QString();
  const TDadosDaTabela& dados = *TabelaCadPlanoContas.Dados();
  const int colunaReduzido = dados.IndiceDaColuna(QStringLiteral("REDUZIDO"));
  const int colunaDescricao = dados.IndiceDaColuna(QStringLiteral("DESCRICAO"));
  if (colunaReduzido < 0 || colunaDescricao < 0) return QString();
  for (int i = 0; i < dados.Quantidade(); ++i)
    if (dados.Valores(i).at(colunaReduzido).toString().trimmed() == conta)
      return dados.Valores(i).at(colunaDescricao).toString().trimmed();
  return QString();
}

TDMContabilizacao& DMContabilizacao() {
  if (!g_dmContabilizacao) throw std::logic_error("TDMContabilizacao não foi criado");
  return *g_dmContabilizacao;
}

bool ExisteDMContabilizacao() { return g_dmContabilizacao != nullptr; }

void CriaDMContabilizacao() {
  g_dmContabilizacao = std::make_unique<TDMContabilizacao>();
  DefineBancosDaEmpresa(TClssBDDaEmpresa::SistemaKOR, g_dmContabilizacao.get());
}

void DestroiDMContabilizacao() {
  DefineBancosDaEmpresa(TClssBDDaEmpresa::SistemaKOR, nullptr);
  g_dmContabilizacao.reset();
}

void RegistraDMContabilizacao() {
  static bool registrado = false;
  if (registrado) return;
  registrado = true;
  RegistraModuloDeDados(TModuloDeDados::DMContabilizacao, [] { CriaDMContabilizacao(); },
                        [] { DestroiDMContabilizacao(); });
}
