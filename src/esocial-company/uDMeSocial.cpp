#include "esocial-company/uDMeSocial.h"

#include <QHash>
#include <algorithm>

#include "datamodules/Inicializacao.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "database/GeradorDeID.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial/events/RegistraEventoseSocial.h"
#include "esocial-company/ColunasDosEventosDeTabela.h"
#include "esocial-company/ColunasDosEventosPeriodicos.h"
#include "esocial-company/LinhaNaInsercao.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/ESocialS1210Ctrl.h"
#include "esocial-company/uClasseseSocial.h"
#include "foundation/Dialogos.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Globais.h"
#include "foundation/AvisoAoUsuario.h"
#include "registers/CadEmpresa.h"

namespace {

std::unique_ptr<TDMeSocial> g_dmeSocial;

constexpr std::size_t Indice(TTabelaDoESocial tabela) { return static_cast<std::size_t>(tabela); }

QString Latin(const char* texto) { return QString::fromLatin1(texto); }

// The worker's name the payment, pay and termination headers show beside
// their CPF: that of the admission with the CPF (the latest, a worker taken
// again has several), else that of the worker without a link. It is shown,
// never written.
QString NomeDoTrabalhador(const char* colunaDoCpf) {
  const QString cpf = QString::fromLatin1(colunaDoCpf);
  return QStringLiteral(
             "COALESCE((SELECT FIRST 1 NULLIF(TRIM(A.NMTRAB), '') FROM S2200 A WHERE A.CPFTRAB = %1 "
             "ORDER BY A.IDS2200 DESC), (SELECT FIRST 1 NULLIF(TRIM(T.NMTRAB), '') FROM S2300 T "
             "WHERE T.CPFTRAB = %1 ORDER BY T.IDS2300 DESC)) AS NOMETRABALHADOR")
      .arg(cpf);
}

// An item of pay or of a termination shows its rubric: one row of S1010 for
// the code (the one of the item's table first), the one valid in the
// header's period, else the newest. An annual period is read as its December.
// Shown, never written.
QString ItensComARubrica(const QString& tabela, const QString& pai, const QString& colunaDoPai,
                         const QString& junta, const QString& periodo) {
  return QStringLiteral(
             "SELECT %1.*, S1010.DSCRUBR, S1010.NATRUBR, S1010.TPRUBR, "
             "IIF(S1010.TPRUBR = '1', %1.ITENSREMUN_VRRUBR, 0) AS VENCIMENTOS, "
             "IIF(S1010.TPRUBR = '2', %1.ITENSREMUN_VRRUBR, 0) AS DESCONTOS "
             "FROM %1 %4 "
             "LEFT JOIN S1010 ON S1010.IDS1010 = (SELECT FIRST 1 R.IDS1010 FROM S1010 R "
             "WHERE R.CODRUBR = %1.ITENSREMUN_CODRUBR "
             "ORDER BY IIF(R.IDETABRUBR = %1.ITENSREMUN_IDETABRUBR, 0, 1), "
             "IIF(R.INIVALID <= %5 AND (COALESCE(TRIM(R.FIMVALID), '') = '' OR R.FIMVALID >= %5), 0, 1), "
             "R.INIVALID DESC, R.IDS1010 DESC) "
             "WHERE %1.%3 = :%3 ORDER BY %1.%2")
      .arg(tabela, pai, colunaDoPai, junta, periodo);
}

// The select of a table. Every table comes in key order; a detail level holds
// the rows of one row above it.
QString ConsultaDe(const TDescricaoDaTabela& d) {
  const QString nome = Latin(d.Nome);
  const QString chave = Latin(d.Chave);
  switch (d.Tabela) {
    case TTabelaDoESocial::CadMsgeSocial:
      // ICONESTATUS repeats the status for the log's coloured square; never written.
      if (!Edicao().MensagensSoDaEmpresa)
        return QStringLiteral(
            "SELECT MSGESOCIAL.*, ESOCIALSTATUS AS ICONESTATUS FROM MSGESOCIAL ORDER BY IDMSGESOCIAL");
      return QStringLiteral(
          "SELECT MSGESOCIAL.*, ESOCIALSTATUS AS ICONESTATUS FROM MSGESOCIAL WHERE CODIGOEMPRESA = :mCodEmpresa "
          "ORDER BY IDMSGESOCIAL");
    case TTabelaDoESocial::S1200_1:
      return QStringLiteral("SELECT S1200_1.*, %1 FROM S1200_1 ORDER BY %2S1200_1.IDS1200_1")
          .arg(NomeDoTrabalhador("S1200_1.CPFTRAB"), Edicao().CabecalhosPorPeriodo
                                                          ? QStringLiteral("S1200_1.PERAPUR, S1200_1.CPFTRAB, ")
                                                          : QString());
    case TTabelaDoESocial::S2299_1:
      return QStringLiteral("SELECT S2299_1.*, %1 FROM S2299_1 ORDER BY S2299_1.IDS2299_1")
          .arg(NomeDoTrabalhador("S2299_1.CPFTRAB"));
    case TTabelaDoESocial::S1210_1:
      // NMTRAB: the admission's name, as the main program's screens read it.
      return QStringLiteral(
                 "SELECT S1210_1.*, (SELECT FIRST 1 S2200.NMTRAB FROM S2200 WHERE S2200.CPFTRAB = S1210_1.CPFBENEF "
                 "ORDER BY S2200.IDS2200 DESC) AS NMTRAB, %1 FROM S1210_1 ORDER BY %2S1210_1.IDS1210_1")
          .arg(NomeDoTrabalhador("S1210_1.CPFBENEF"), Edicao().CabecalhosPorPeriodo
                                                          ? QStringLiteral("S1210_1.PERAPUR, S1210_1.CPFBENEF, ")
                                                          : QString());
    case TTabelaDoESocial::S1200_4:
      return ItensComARubrica(
          nome, chave, Latin(d.ColunaDoPai),
          QStringLiteral("LEFT JOIN S1200_3B B ON B.IDS1200_3B = S1200_4.IDS1200_3B "
                         "LEFT JOIN S1200_3 C ON C.IDS1200_3 = B.IDS1200_3 "
                         "LEFT JOIN S1200_2 D ON D.IDS1200_2 = C.IDS1200_2 "
                         "LEFT JOIN S1200_1 H ON H.IDS1200_1 = D.IDS1200_1"),
          QStringLiteral("IIF(CHAR_LENGTH(TRIM(H.PERAPUR)) = 4, TRIM(H.PERAPUR) || '-12', TRIM(H.PERAPUR))"));
    case TTabelaDoESocial::S2299_4:
      return ItensComARubrica(
          nome, chave, Latin(d.ColunaDoPai),
          QStringLiteral("LEFT JOIN S2299_3 C ON C.IDS2299_3 = S2299_4.IDS2299_3 "
                         "LEFT JOIN S2299_2 D ON D.IDS2299_2 = C.IDS2299_2 "
                         "LEFT JOIN S2299_1 H ON H.IDS2299_1 = D.IDS2299_1"),
          QStringLiteral("(CAST(EXTRACT(YEAR FROM H.INFODESLIGDTDESLIG) AS VARCHAR(4)) || '-' || "
                         "LPAD(CAST(EXTRACT(MONTH FROM H.INFODESLIGDTDESLIG) AS VARCHAR(2)), 2, '0'))"));
    default:
      break;
  }
  if (d.Pai)
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2 ORDER BY %3").arg(nome, Latin(d.ColunaDoPai), chave);
  return QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(nome, chave);
}

QString TextoDoErro(const std::exception& erro) {
  if (const auto* banco = dynamic_cast<const EErroDeBanco*>(&erro)) return banco->Texto();
  return QString::fromUtf8(erro.what());
}

// A date is stored only when it is one: the zero date stands for none.
QVariant DataParaGravar(const QDate& data) {
  return data.isValid() && data.year() > 1900 ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant DataEHoraParaGravar(const QDateTime& momento) {
  return momento.isValid() && momento.date().year() > 1900 ? QVariant(momento)
                                                           : QVariant(QMetaType(QMetaType::QDateTime));
}

QString Texto(const QVariant& valor) {
  if (valor.isNull()) return QString();
  QString texto = valor.toString();
  while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
  return texto;
}

// The list into the in-memory dataset, on its first row, each dependant
// with his age in whole years at the company's working date.
void MostraDependentes(TTabela& dados, const TDependentesDaLinha& dependentes) {
  if (!dados.Ativa()) dados.Abre();
  std::vector<QVariantList> linhas;
  for (const TDependenteDaLinha& d : dependentes) {
    const bool nasceu = d.DTNASCTO.isValid() && d.DTNASCTO.year() > 1900;
    linhas.push_back({QVariant(), d.TPDEP, d.NMDEP, d.DTNASCTO.isValid() ? QVariant(d.DTNASCTO) : QVariant(),
                      d.CPFDEP, d.DEPIRRF, d.DEPSF, d.INCTRAB,
                      nasceu ? QVariant(IdadeEmAnos(EmpresaAtual().DataDeTrabalho, d.DTNASCTO)) : QVariant()});
  }
  dados.Carrega(std::move(linhas));
}

}  // namespace

TDMeSocial::TDMeSocial() : m_conexao(QStringLiteral("ZEVXXXeSocial")) { CriaTabelas(); }

TDMeSocial::~TDMeSocial() {
  try {
    ChavesEmBloco(false);
  } catch (const std::exception&) {
    // Keys not given back are only skipped: never handed out twice.
  }
  FechaTabelas();
  m_conexao.Desconecta();
}

void TDMeSocial::CriaTabelas() {
  const auto coluna = [](const char* nome, QMetaType::Type tipo, int tamanho) {
    TColuna c;
    c.Nome = Latin(nome);
    c.Tipo = tipo;
    c.Tamanho = tamanho;
    return c;
  };
  // The columns of the DEPENDENTES text (the name as wide as the register
  // keeps it), after a key of the dataset's own, and the age shown beside
  // them, never kept.
  const std::vector<TColuna> colunas{coluna("ORDEM", QMetaType::Int, 0),       coluna("TPDEP", QMetaType::QString, 2),
                                     coluna("NMDEP", QMetaType::QString, 70),  coluna("DTNASCTO", QMetaType::QDate, 0),
                                     coluna("CPFDEP", QMetaType::QString, 14), coluna("DEPIRRF", QMetaType::QString, 1),
                                     coluna("DEPSF", QMetaType::QString, 1),   coluna("INCTRAB", QMetaType::QString, 1),
                                     coluna("IDADE", QMetaType::Int, 0)};
  for (const TTabelaDoESocial qual : {TTabelaDoESocial::S2200, TTabelaDoESocial::S2300}) {
    const std::size_t i = qual == TTabelaDoESocial::S2200 ? 0 : 1;
    m_tabelasDeDependentes[i] = std::make_unique<TTabela>(
        m_conexao, QStringLiteral("Tabela%1Dependentes").arg(Latin(DescricaoDe(qual).Nome)), colunas);
    TTabela& dependentes = *m_tabelasDeDependentes[i];
    dependentes.AfterPost = [this, qual](TTabela&) { GravaDependentes(qual); };
    // A deletion is stored as a post is: leaving the worker must not bring
    // the dependant back.
    dependentes.AfterDelete = dependentes.AfterPost;
    dependentes.BeforeDelete = [](TTabela&) { return Registros::TabelaGeralBeforeDelete(Registros::TModulo::ESocial); };
  }
  for (const TDescricaoDaTabela& d : TabelasDoESocial()) {
    const std::size_t i = Indice(d.Tabela);
    m_tabelas[i] = std::make_unique<TTabela>(m_conexao, QStringLiteral("Tabela") + Latin(d.Componente),
                                             ConsultaDe(d), Latin(d.Nome), Latin(d.Chave));
    m_pesquisas[i] =
        std::make_unique<TTabelaDePesquisa>(*m_tabelas[i], QStringLiteral("TabelaPesquisa") + Latin(d.Componente));
    if (d.Pai) m_tabelas[i]->DefineParametro(Latin(d.ColunaDoPai), -1);
    PreparaTabela(d, *m_tabelas[i]);
  }
}

void TDMeSocial::PreparaTabela(const TDescricaoDaTabela& d, TTabela& tabela) {
  const QString contador = Latin(d.NomeNoContador);
  const QString chaveDoContador = Latin(d.ChaveNoContador);
  const TTabelaDoESocial qual = d.Tabela;
  tabela.AfterInsert = [this, contador, chaveDoContador, qual](TTabela& t) {
    // A batch's block gives the key without a step of the counter.
    // A new row's key is a typed null, whose text is "0": blank by either test.
    const QVariant chave = t.Valor(chaveDoContador);
    if (m_blocosDeChaves && (t.EmInsercao() || t.EmEdicao()) && (chave.isNull() || chave.toString().trimmed().isEmpty()))
      t.DefineValor(chaveDoContador, ChaveDoBloco(contador, chaveDoContador));
    // One statement of the counters per new row: the key is taken once.
    Registros::TabelaGeralAfterInsert(Registros::TModulo::ESocial, m_conexao, t, contador, chaveDoContador);
    const TDescricaoDaTabela& descricao = DescricaoDe(qual);
    if (!descricao.Pai) return;
    const QString colunaDoPai = Latin(descricao.ColunaDoPai);
    const QVariant pai = ChaveDoPai(qual);
    if (t.Valor(colunaDoPai).isNull() && !pai.isNull()) t.DefineValor(colunaDoPai, pai);
  };
  tabela.AfterPost = [this](TTabela& t) {
    // A batch writes through the direct connection's transaction, which this
    // one cannot read before the commit: the rows stay as written.
    if (m_conexao.EscreveNaDireta() && t.TemAlteracoesPendentes()) {
      if (t.AplicaAlteracoes())
        t.MantemGravadas();
      else
        t.Reler();
      return;
    }
    Registros::TabelaGeralAfterPost(t);
  };
  // The database takes the levels below a deleted row with it.
  tabela.AfterDelete = [this, qual](TTabela& t) {
    Registros::TabelaGeralAfterPost(t);
    LeDetalhesDe(qual);
  };
  // The levels below show the subtree of the row the user or a walk moves to.
  if (!DetalhesDe(qual).empty()) tabela.AfterScroll = [this, qual](TTabela&) { LeDetalhesDe(qual); };
  tabela.BeforeDelete = [](TTabela&) { return Registros::TabelaGeralBeforeDelete(Registros::TModulo::ESocial); };
  if (qual == TTabelaDoESocial::S2200 || qual == TTabelaDoESocial::S2300) {
    tabela.AfterScroll = [this, qual](TTabela&) { LeDependentes(qual); };
    tabela.AfterRead = tabela.AfterScroll;
  }
  tabela.OnReconcileError = [this](TTabela& t, const QString& erro, TTipoDeAlteracao) {
    if (m_conexao.EmTransacao()) m_falhouNaTransacao = true;
    Registros::TabelaGeralReconcileError(t, erro);
  };
}

TTabela& TDMeSocial::Tabela(TTabelaDoESocial tabela) const { return *m_tabelas.at(Indice(tabela)); }

TTabelaDePesquisa& TDMeSocial::TabelaPesquisa(TTabelaDoESocial tabela) const {
  return *m_pesquisas.at(Indice(tabela));
}

void TDMeSocial::FechaTabelas() {
  // Opened again, a table may come with other columns (the file updated).
  for (auto& insercao : m_insercoes) insercao.reset();
  for (auto& linha : m_linhasNovas) linha.reset();
  const auto& tabelas = TabelasDoESocial();
  for (auto d = tabelas.rbegin(); d != tabelas.rend(); ++d) {
    TTabela& tabela = Tabela(d->Tabela);
    if (tabela.Ativa()) tabela.Fecha();
  }
  for (const auto& dependentes : m_tabelasDeDependentes)
    if (dependentes->Ativa()) dependentes->Fecha();
}

QVariant TDMeSocial::ChaveDoPai(TTabelaDoESocial detalhe) const {
  const TDescricaoDaTabela& d = DescricaoDe(detalhe);
  if (!d.Pai) return QVariant();
  const TTabela& pai = Tabela(*d.Pai);
  if (!pai.Ativa() || pai.Linha() < 0) return QVariant();
  return pai.Valor(pai.NomeDaChave());
}

void TDMeSocial::AbreTabela(TTabelaDoESocial qual) {
  const TDescricaoDaTabela& d = DescricaoDe(qual);
  TTabela& tabela = Tabela(qual);
  TTabelaDePesquisa& pesquisa = TabelaPesquisa(qual);
  if (d.Pai) {
    const QVariant pai = ChaveDoPai(qual);
    // Without a row above, an open level that holds nothing stays so: no
    // key is below 1, so reading it again could bring nothing.
    if (pai.isNull() && tabela.Ativa() && tabela.Vazia() && tabela.Parametro(Latin(d.ColunaDoPai)) == -1) {
      if (!pesquisa.Ativa()) pesquisa.Clona();
      return;
    }
    tabela.DefineParametro(Latin(d.ColunaDoPai), pai.isNull() ? QVariant(-1) : pai);
  }
  if (tabela.Ativa())
    tabela.Reler();
  else
    tabela.Abre();
  if (!pesquisa.Ativa()) pesquisa.Clona();
}

bool TDMeSocial::AbreTabelas() {
  CursorDeEspera ampulheta;
  if (Edicao().MensagensSoDaEmpresa)
    Tabela(TTabelaDoESocial::CadMsgeSocial).DefineParametro(QStringLiteral("mCodEmpresa"), EmpresaAtual().Codigo);
  const auto& tabelas = TabelasDoESocial();
  for (std::size_t i = 0; i < tabelas.size(); ++i) {
    try {
      AbreTabela(tabelas[i].Tabela);
    } catch (const std::exception& erro) {
      // What comes after a table that cannot be read is not shown stale.
      for (std::size_t j = i + 1; j < tabelas.size(); ++j)
        if (Tabela(tabelas[j].Tabela).Ativa()) Tabela(tabelas[j].Tabela).Fecha();
      AvisoAoUsuario(TextoDoErro(erro));
      return false;
    }
  }
  return true;
}

bool TDMeSocial::AbreTabelasDe(std::initializer_list<TTabelaDoESocial> tabelas) {
  CursorDeEspera ampulheta;
  for (const TTabelaDoESocial tabela : tabelas) {
    try {
      AbreTabela(tabela);
    } catch (const std::exception& erro) {
      AvisoAoUsuario(TextoDoErro(erro));
      return false;
    }
  }
  return true;
}

void TDMeSocial::DefineEmpresa() {
  TTabela& mensagens = Tabela(TTabelaDoESocial::CadMsgeSocial);
  if (Edicao().MensagensSoDaEmpresa)
    mensagens.DefineParametro(QStringLiteral("mCodEmpresa"), EmpresaAtual().Codigo);
  if (mensagens.Ativa()) mensagens.Reler();
}

void TDMeSocial::LeDetalhesDe(TTabelaDoESocial pai) {
  for (const TTabelaDoESocial detalhe : DetalhesDe(pai)) {
    AbreTabela(detalhe);
    LeDetalhesDe(detalhe);
  }
}

void TDMeSocial::RelerAposDesfazer() {
  for (const TDescricaoDaTabela& d : TabelasDoESocial()) {
    TTabela& tabela = Tabela(d.Tabela);
    try {
      tabela.Cancela();
      if (tabela.Ativa()) AbreTabela(d.Tabela);
    } catch (const std::exception&) {
      // Read again at the next opening.
    }
  }
}

qint64 TDMeSocial::Incrementa(const QString& tabela, const QString& campo) {
  return ::Incrementa(m_conexao, tabela, campo);
}

void TDMeSocial::ChavesEmBloco(bool ligadas, qint64 primeiroBloco) {
  if (ligadas) {
    if (!m_blocosDeChaves) {
      m_blocosDeChaves.emplace();
      m_primeiroBloco = std::max<qint64>(primeiroBloco, 1);
    }
    return;
  }
  if (!m_blocosDeChaves) return;
  const std::map<QString, TBlocoDeChaves> blocos = std::move(*m_blocosDeChaves);
  m_blocosDeChaves.reset();
  m_blocosDasTabelas.fill(nullptr);
  for (const auto& [nome, bloco] : blocos) {
    if (bloco.Proxima > bloco.Ultima) continue;
    const int ponto = nome.indexOf(QLatin1Char('.'));
    DevolveIDs(m_conexao, nome.left(ponto), nome.mid(ponto + 1), bloco.Proxima - 1, bloco.Ultima);
  }
}

TDMeSocial::TBlocoDeChaves& TDMeSocial::BlocoDe(const QString& tabela, const QString& campo) {
  return m_blocosDeChaves->try_emplace(tabela + QLatin1Char('.') + campo, TBlocoDeChaves{1, 0, m_primeiroBloco})
      .first->second;
}

qint64 TDMeSocial::ChaveDoBloco(const QString& tabela, const QString& campo) {
  return TomaDoBloco(BlocoDe(tabela, campo), tabela, campo);
}

qint64 TDMeSocial::TomaDoBloco(TBlocoDeChaves& bloco, const QString& tabela, const QString& campo) {
  if (bloco.Proxima > bloco.Ultima) {
    const qint64 primeira = ReservaIDs(m_conexao, tabela, campo, bloco.Tamanho);
    bloco.Proxima = primeira;
    bloco.Ultima = primeira + bloco.Tamanho - 1;
    // Blocks grow with the batch: a few steps of the counter for any size.
    bloco.Tamanho = std::min<qint64>(bloco.Tamanho * 2, std::max<qint64>(4096, m_primeiroBloco));
  }
  return bloco.Proxima++;
}

qint64 TDMeSocial::NovaChave(TTabelaDoESocial tabela) {
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  if (!m_blocosDeChaves) return Incrementa(Latin(d.NomeNoContador), Latin(d.ChaveNoContador));
  // A batch takes several keys a worker: its table's block is found by name
  // once, and named again only when it runs out.
  TBlocoDeChaves*& bloco = m_blocosDasTabelas.at(Indice(tabela));
  if (bloco == nullptr) bloco = &BlocoDe(Latin(d.NomeNoContador), Latin(d.ChaveNoContador));
  if (bloco->Proxima <= bloco->Ultima) return bloco->Proxima++;
  return TomaDoBloco(*bloco, Latin(d.NomeNoContador), Latin(d.ChaveNoContador));
}

TDMeSocial::TInsercaoDoDetalhe& TDMeSocial::InsercaoDoDetalhe(TTabelaDoESocial detalhe, const QStringList& colunas) {
  std::unique_ptr<TInsercaoDoDetalhe>& feita = m_insercoes.at(Indice(detalhe));
  if (feita) return *feita;
  const TDescricaoDaTabela& d = DescricaoDe(detalhe);
  const TTabela& tabela = Tabela(detalhe);
  QStringList todas{Latin(d.Chave), Latin(d.ColunaDoPai)};
  // The insert handler's stamps (Registros::TabelaGeralAfterInsert).
  const bool carimba = tabela.Ativa() && tabela.TemColuna(QStringLiteral("DIGITACAO"));
  const bool digitador = carimba && tabela.TemColuna(QStringLiteral("DIGITADOR"));
  if (carimba) todas << QStringLiteral("DIGITACAO");
  if (digitador) todas << QStringLiteral("DIGITADOR");
  const int primeira = static_cast<int>(todas.size());
  todas << colunas;
  feita = std::make_unique<TInsercaoDoDetalhe>(
      TInsercaoDoDetalhe{TInsercaoPreparada(tabela, todas), 0, 1, carimba ? 2 : -1, digitador ? 3 : -1, primeira});
  return *feita;
}

qint64 TDMeSocial::GravaIDTabela(const QString& tabela, const QString& campo, qint64 valor) {
  return ::GravaID(m_conexao, tabela, campo, valor);
}

void TDMeSocial::CriaGeraID(const QString& tabela, const QString& campo) { ::CriaGeraID(m_conexao, tabela, campo); }

qint64 TDMeSocial::MaiorID(const QString& tabela, const QString& campo) {
  return ::MaiorID(m_conexao, tabela, campo);
}

tpModoLancamento TDMeSocial::ClssESocialS1000TipoOperacao(const QString& operacao) {
  const QString letra = operacao.trimmed().left(1).toUpper();
  if (letra == QLatin1String("A")) return tpModoLancamento::valteracao;
  if (letra == QLatin1String("E")) return tpModoLancamento::vexclusao;
  return tpModoLancamento::vinclusao;
}

QString TDMeSocial::OperacaoDoModo(tpModoLancamento modo) { return ModoLancamentoToStr(modo).left(1).toUpper(); }

namespace {

// What the register's row and a row of a prepared insert share of the
// writer: the key, the environment, a worker's columns and his dependants
// (true when the table is a worker's and the record has its event), the
// status.
template <typename L>
void PoeChaveEAmbiente(const TDescricaoDaTabela& d, L& linha, const TClssESocialEvento& registro) {
  // A record that holds no row yet has no key to give.
  if (d.GravaAChave && registro.Id > 0) linha.DefineValor(Latin(d.Chave), registro.Id);
  if (d.ColunaDoAmbiente) linha.DefineValor(Latin(d.ColunaDoAmbiente), kTpAmbDasLinhas);
}

template <typename L>
bool PoeColunasDoTrabalhador(TTabelaDoESocial tabela, L& linha, const TClssESocialEvento& registro,
                             TDependentesDaLinha& dependentes) {
  if (tabela == TTabelaDoESocial::S2200 && registro.ItemEvento != nullptr) {
    const auto* admissao = dynamic_cast<const TS2200CollectionItem*>(registro.ItemEvento);
    if (admissao == nullptr) throw EErroDeBanco(QStringLiteral("Erro: o evento não é o da tabela S2200"));
    GravaColunasDaAdmissao(linha, admissao->evtAdmissao(), dependentes);
    return true;
  }
  if (tabela == TTabelaDoESocial::S2300 && registro.ItemEvento != nullptr) {
    const auto* inicio = dynamic_cast<const TS2300CollectionItem*>(registro.ItemEvento);
    if (inicio == nullptr) throw EErroDeBanco(QStringLiteral("Erro: o evento não é o da tabela S2300"));
    GravaColunasDoInicioSemVinculo(linha, inicio->evtTSVInicio(), dependentes);
    return true;
  }
  return false;
}

template <typename L>
void PoeStatus(TTabelaDoESocial tabela, L& linha, const TClssESocialEvento& registro) {
  const TStatusDaTabela status = DescricaoDe(tabela).Status;
  if (status != TStatusDaTabela::SemRecibo && status != TStatusDaTabela::ComRecibo) return;
  linha.DefineValor(QStringLiteral("ESOCIALSTATUS"), registro.ESocialStatus);
  linha.DefineValor(QStringLiteral("ESOCIALDATASTATUS"), DataParaGravar(registro.ESocialDataStatus));
  // The event Id links the row to its message and to the answers.
  linha.DefineValor(QStringLiteral("ESOCIALIDXML"), registro.ESocialIdXml);
  if (status == TStatusDaTabela::ComRecibo) linha.DefineValor(QStringLiteral("ESOCIALRECIBO"), registro.ESocialRecibo);
}

}  // namespace

void TDMeSocial::GravaRegistro(TTabelaDoESocial tabela, TTabela& linha, const TClssESocialEvento& registro) const {
  PoeChaveEAmbiente(DescricaoDe(tabela), linha, registro);
  if (registro.ItemEvento != nullptr && TemColunasDeEvento(tabela))
    GravaColunasDoEvento(tabela, linha, *registro.ItemEvento);
  if (registro.ItemEvento != nullptr && TemColunasDePeriodico(tabela))
    GravaColunasDoPeriodico(tabela, linha, *registro.ItemEvento);
  TDependentesDaLinha dependentes;
  if (PoeColunasDoTrabalhador(tabela, linha, registro, dependentes))
    MostraDependentes(DependentesDaTabela(tabela), dependentes);
  PoeStatus(tabela, linha, registro);
}

bool TDMeSocial::LinhaNovaPelaInsercao(TTabelaDoESocial tabela) const {
  if (tabela != TTabelaDoESocial::S2200 && tabela != TTabelaDoESocial::S2300) return false;
  const TTabela& linha = Tabela(tabela);
  return m_conexao.EscreveNaDireta() && linha.Ativa() && linha.LeituraPorBusca();
}

TLinhaNaInsercao& TDMeSocial::LinhaNova(TTabelaDoESocial tabela) {
  std::unique_ptr<TLinhaNaInsercao>& feita = m_linhasNovas.at(Indice(tabela));
  if (!feita) feita = std::make_unique<TLinhaNaInsercao>(Tabela(tabela));
  feita->Limpa();
  return *feita;
}

void TDMeSocial::PoeChaveNova(TTabelaDoESocial tabela, TLinhaNaInsercao& linha, TClssESocialEvento& registro) {
  const TTabela& tabelaDoRegistro = Tabela(tabela);
  registro.Id = static_cast<int>(NovaChave(tabela));
  linha.DefineValor(Latin(DescricaoDe(tabela).ChaveNoContador), registro.Id);
  if (tabelaDoRegistro.TemColuna(QStringLiteral("DIGITACAO"))) {
    linha.DefineValor(QStringLiteral("DIGITACAO"), QDateTime::currentDateTime());
    if (tabelaDoRegistro.TemColuna(QStringLiteral("DIGITADOR")))
      linha.DefineValor(QStringLiteral("DIGITADOR"), UsuarioAtual);
  }
}

bool TDMeSocial::CabecalhoNovoPelaInsercao(TTabelaDoESocial tabela) const {
  return tabela == TTabelaDoESocial::S1200_1 && m_conexao.EscreveNaDireta() && Tabela(tabela).Ativa();
}

bool TDMeSocial::InsereCabecalhoNovo(TTabelaDoESocial tabela, TClssESocialEvento& registro) {
  if (tabela != TTabelaDoESocial::S1200_1)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela não é de cabeçalhos da folha"));
  TTabela& tabelaDoRegistro = Tabela(tabela);
  TLinhaNaInsercao& linha = LinhaNova(tabela);
  PoeChaveNova(tabela, linha, registro);
  // Then what the record's writer puts (GravaRegistro above).
  PoeChaveEAmbiente(DescricaoDe(tabela), linha, registro);
  if (registro.ItemEvento != nullptr) GravaColunasDoPeriodico(tabela, linha, *registro.ItemEvento);
  PoeStatus(tabela, linha, registro);
  try {
    linha.Grava();
  } catch (const EErroDeBanco& erro) {
    if (!tabelaDoRegistro.OnReconcileError) throw;
    tabelaDoRegistro.OnReconcileError(tabelaDoRegistro, erro.Texto(), TTipoDeAlteracao::Insercao);
    return false;
  }
  return true;
}

bool TDMeSocial::ReescreveCabecalhoDoLote(TTabelaDoESocial tabela, qint32 chave, TClssESocialEvento& registro) {
  if (tabela != TTabelaDoESocial::S1200_1)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela não é de cabeçalhos da folha"));
  TTabela& tabelaDoRegistro = Tabela(tabela);
  TLinhaNaInsercao& linha = LinhaNova(tabela);
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  registro.Id = chave;
  PoeChaveEAmbiente(d, linha, registro);
  if (registro.ItemEvento != nullptr) GravaColunasDoPeriodico(tabela, linha, *registro.ItemEvento);
  PoeStatus(tabela, linha, registro);
  QStringList colunas;
  QVariantList valores;
  for (const auto& [coluna, valor] : linha.Preenchidas()) {
    colunas << coluna + QStringLiteral(" = ?");
    valores << valor;
  }
  linha.Limpa();
  valores << chave;
  try {
    m_conexao.Executa(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(Latin(d.Nome), colunas.join(QStringLiteral(", ")), Latin(d.Chave)),
                      valores);
  } catch (const EErroDeBanco& erro) {
    if (!tabelaDoRegistro.OnReconcileError) throw;
    tabelaDoRegistro.OnReconcileError(tabelaDoRegistro, erro.Texto(), TTipoDeAlteracao::Alteracao);
    return false;
  }
  return true;
}

std::optional<bool> TDMeSocial::InsereLinhaNovaDoTrabalhador(TTabelaDoESocial tabela,
                                                               TClssESocialEvento& registro) {
  if (tabela != TTabelaDoESocial::S2200 && tabela != TTabelaDoESocial::S2300)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela não é de linhas de trabalhador"));
  TTabela& tabelaDoRegistro = Tabela(tabela);
  TLinhaNaInsercao& linha = LinhaNova(tabela);
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  // The key is taken even when the row turns into a rewrite.
  PoeChaveNova(tabela, linha, registro);
  PoeChaveEAmbiente(d, linha, registro);
  TDependentesDaLinha dependentes;
  PoeColunasDoTrabalhador(tabela, linha, registro, dependentes);
  PoeStatus(tabela, linha, registro);
  // The value the search for a waiting row needs first, as the row holds it
  // (converted and cut to its column): a Null one has no row to find.
  const QVariant procurado =
      linha.Valor(tabela == TTabelaDoESocial::S2200 ? QStringLiteral("MATRICULA") : QStringLiteral("CPFTRAB"));
  const QString valor = procurado.isNull() ? QString() : procurado.toString();
  const bool procura = !procurado.isNull() && (!m_valoresDasLinhas || m_valoresDasLinhas->PodeTer(tabela, valor));
  const auto reescreve = [&](const std::function<QVariant(const QString&)>& valorDe) {
    const std::optional<int> esperando = LinhaEsperando(tabela, valorDe);
    if (!esperando) return false;
    linha.Limpa();
    ReescreveLinhaDoTrabalhador(tabela, *esperando);
    registro.Id = *esperando;
    return true;
  };
  if (procura && reescreve([&linha](const QString& coluna) { return linha.Valor(coluna); })) return std::nullopt;
  // Not sought, what the search takes is kept: the insert empties the row.
  QHash<QString, QVariant> daBusca;
  if (!procura && !procurado.isNull())
    for (const QString& coluna : ColunasDaLinhaEsperando(tabela)) daBusca.insert(coluna, linha.Valor(coluna));
  try {
    linha.Grava();
  } catch (const EErroDeBanco& erro) {
    if (m_valoresDasLinhas && !procurado.isNull()) {
      // Refused by the index, a row another station wrote since the values
      // were read may hold it: sought now, and found it is rewritten as the
      // search before the insert would have; the next try seeks it anyway.
      m_valoresDasLinhas->Anota(tabela, valor);
      if (!procura && reescreve([&daBusca](const QString& coluna) { return daBusca.value(coluna); }))
        return std::nullopt;
    }
    if (!tabelaDoRegistro.OnReconcileError) throw;
    tabelaDoRegistro.OnReconcileError(tabelaDoRegistro, erro.Texto(), TTipoDeAlteracao::Insercao);
    return false;
  }
  if (m_valoresDasLinhas && !procurado.isNull()) m_valoresDasLinhas->Anota(tabela, valor);
  return true;
}

std::optional<int> TDMeSocial::LinhaEsperandoDoTrabalhador(TTabelaDoESocial tabela, const TTabela& linha) {
  return LinhaEsperando(tabela, [&linha](const QString& coluna) { return linha.Valor(coluna); });
}

QStringList TDMeSocial::ColunasDaLinhaEsperando(TTabelaDoESocial tabela) {
  return tabela == TTabelaDoESocial::S2200 ? QStringList{QStringLiteral("CPFTRAB"), QStringLiteral("MATRICULA")}
                                           : QStringList{QStringLiteral("CPFTRAB"), QStringLiteral("TSVCODCATEG"),
                                                         QStringLiteral("TSVDTINICIO")};
}

std::optional<int> TDMeSocial::LinhaEsperando(TTabelaDoESocial tabela,
                                              const std::function<QVariant(const QString&)>& valorDe) {
  QStringList condicoes{QStringLiteral("ESOCIALSTATUS IN ('1', '2')")};
  QVariantList valores;
  for (const QString& coluna : ColunasDaLinhaEsperando(tabela)) {
    const QVariant valor = valorDe(coluna);
    // The index leaves a row without them free, and so does the rewrite.
    if (valor.isNull()) return std::nullopt;
    condicoes << coluna + QStringLiteral(" = ?");
    valores << valor;
  }
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                          .arg(Latin(d.Chave), Latin(d.Nome), condicoes.join(QStringLiteral(" AND ")));
  // A batch's rows are in the direct connection's transaction: asked there,
  // they are seen too, and the statement is prepared once for the batch.
  if (m_conexao.EscreveNaDireta()) {
    const TConexaoDireta::TLinhas linhas = m_conexao.ConexaoDireta().Consulta(sql, valores);
    if (linhas.Vazia()) return std::nullopt;
    return linhas.Valores.front().at(0).toInt();
  }
  TConsulta q = m_conexao.Executa(sql, valores);
  if (!q.next()) return std::nullopt;
  return q.value(0).toInt();
}

void TDMeSocial::ReescreveLinhaDoTrabalhador(TTabelaDoESocial tabela, int chave) {
  TTabela& linha = Tabela(tabela);
  const QString nomeDaChave = linha.NomeDaChave();
  // The rewrite changes only what differs from the row held: a row of this
  // batch not yet read back is read first, defaults and all.
  if (linha.TemGravadasPorReler()) linha.Reler();
  if (!linha.Localiza({nomeDaChave}, {chave})) {
    linha.Reler();
    if (!linha.Localiza({nomeDaChave}, {chave}))
      throw EErroDeBanco(QStringLiteral("Erro: a linha %1 do trabalhador não foi encontrada").arg(chave));
  }
  linha.Edita();
  static const QStringList kMantidas{QStringLiteral("DIGITADOR"), QStringLiteral("DIGITACAO")};
  for (const TColuna& coluna : linha.Colunas())
    if (coluna.Gravavel && !coluna.Chave && coluna.Nome != nomeDaChave && !kMantidas.contains(coluna.Nome))
      linha.DefineValor(coluna.Nome, QVariant());
  if (linha.TemColuna(QStringLiteral("ALTERACAO")))
    linha.DefineValor(QStringLiteral("ALTERACAO"), QDateTime::currentDateTime());
}

void TDMeSocial::LeRegistroDoTrabalhador(TTabelaDoESocial tabela, TClssESocialEvento& registro) const {
  const TTabela& linha = Tabela(tabela);
  if (!linha.Ativa() || linha.Fim() || linha.Linha() < 0) return;
  registro.Limpa();
  const QVariant chave = linha.Valor(linha.NomeDaChave());
  registro.Id = chave.isNull() ? -1 : chave.toInt();
  LeRegistro(tabela, linha, registro);
}

void TDMeSocial::ClssESocialS2200LeDependentes() { LeDependentes(TTabelaDoESocial::S2200); }

void TDMeSocial::ClssESocialS2300LeDependentes() { LeDependentes(TTabelaDoESocial::S2300); }

TTabela& TDMeSocial::DependentesDaTabela(TTabelaDoESocial tabela) const {
  if (tabela != TTabelaDoESocial::S2200 && tabela != TTabelaDoESocial::S2300)
    throw EErroDeBanco(QStringLiteral("Erro: a tabela %1 não tem dependentes").arg(Latin(DescricaoDe(tabela).Nome)));
  return *m_tabelasDeDependentes[tabela == TTabelaDoESocial::S2200 ? 0 : 1];
}

TDependentesDaLinha TDMeSocial::DependentesDe(TTabelaDoESocial tabela) const {
  const TTabela& dados = DependentesDaTabela(tabela);
  TDependentesDaLinha dependentes;
  if (!dados.Ativa()) return dependentes;
  const auto texto = [](const QVariant& valor) { return valor.isNull() ? QString() : valor.toString().trimmed(); };
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QVariantList& v = dados.Dados()->Valores(i);
    dependentes.push_back({texto(v.at(1)), texto(v.at(2)), v.at(3).toDate(), texto(v.at(4)), texto(v.at(5)),
                           texto(v.at(6)), texto(v.at(7))});
  }
  return dependentes;
}

void TDMeSocial::LeDependentes(TTabelaDoESocial qual) {
  TDependentesDaLinha dependentes;
  const TTabela& tabela = Tabela(qual);
  if (tabela.Ativa() && tabela.Linha() >= 0 && tabela.TemColuna(QStringLiteral("DEPENDENTES"))) {
    try {
      dependentes = DependentesDoTexto(tabela.Valor(QStringLiteral("DEPENDENTES")).toString());
    } catch (const EErroDeBanco& erro) {
      const QString linha = tabela.NomeDaTabela() + QLatin1Char(':') + tabela.Valor(tabela.NomeDaChave()).toString();
      if (!m_dependentesIlegiveis.contains(linha)) {
        m_dependentesIlegiveis.insert(linha);
        AvisoAoUsuario(erro.Texto());
      }
    }
  }
  MostraDependentes(DependentesDaTabela(qual), dependentes);
}

void TDMeSocial::GravaDependentes(TTabelaDoESocial qual) {
  TTabela& trabalhador = Tabela(qual);
  TTabela& dados = DependentesDaTabela(qual);
  const bool temLinha = trabalhador.Ativa() && (trabalhador.EmInsercao() || trabalhador.Linha() >= 0);
  if (!temLinha) {
    AvisoAoUsuario(QStringLiteral("Atencao: escolha o trabalhador antes de lançar os dependentes!"));
    MostraDependentes(dados, {});
    return;
  }
  const int atual = dados.Linha();
  const QString texto = TextoDosDependentes(DependentesDe(qual));
  bool gravou = false;
  {
    TGravacaoESocial gravacao(*this);
    try {
      trabalhador.Edita();
      trabalhador.DefineValor(QStringLiteral("DEPENDENTES"), texto.isEmpty() ? QVariant() : QVariant(texto));
      gravou = trabalhador.Grava() && gravacao.Confirma();
    } catch (const EErroDeBanco& erro) {
      AvisoAoUsuario(erro.Texto());
    }
    // Unconfirmed, the scope reads every table again as the file holds it.
  }
  if (!gravou) {
    // What the row holds, in the dependants too (a row typed and refused
    // went back with its worker).
    trabalhador.Cancela();
    LeDependentes(qual);
    return;
  }
  // Read back as stored, the ages with them.
  MostraDependentes(dados, DependentesDe(qual));
  if (atual >= 0 && atual < dados.Quantidade()) dados.MoveParaLinha(atual);
}

void TDMeSocial::GravaStatus(TTabelaDoESocial tabela, TTabela& linha, const TClssESocialEvento& registro) const {
  PoeStatus(tabela, linha, registro);
}

void TDMeSocial::LeRegistro(TTabelaDoESocial tabela, const TCursorDeDados& linha,
                            TClssESocialEvento& registro) const {
  const TStatusDaTabela status = DescricaoDe(tabela).Status;
  if (linha.TemColuna(QStringLiteral("OPERACAO"))) registro.Operacao = Texto(linha.Valor(QStringLiteral("OPERACAO")));
  if (registro.ItemEvento != nullptr && TemColunasDeEvento(tabela))
    LeColunasDoEvento(tabela, linha, *registro.ItemEvento);
  if (registro.ItemEvento != nullptr && TemColunasDePeriodico(tabela))
    LeColunasDoPeriodico(tabela, linha, *registro.ItemEvento);
  if (tabela == TTabelaDoESocial::S2200 && registro.ItemEvento != nullptr) {
    auto* admissao = dynamic_cast<TS2200CollectionItem*>(registro.ItemEvento);
    if (admissao == nullptr) throw EErroDeBanco(QStringLiteral("Erro: o evento não é o da tabela S2200"));
    LeColunasDaAdmissao(linha, admissao->evtAdmissao());
  }
  if (tabela == TTabelaDoESocial::S2300 && registro.ItemEvento != nullptr) {
    auto* inicio = dynamic_cast<TS2300CollectionItem*>(registro.ItemEvento);
    if (inicio == nullptr) throw EErroDeBanco(QStringLiteral("Erro: o evento não é o da tabela S2300"));
    LeColunasDoInicioSemVinculo(linha, inicio->evtTSVInicio());
  }
  if (status != TStatusDaTabela::SemRecibo && status != TStatusDaTabela::ComRecibo) return;
  registro.ESocialStatus = Texto(linha.Valor(QStringLiteral("ESOCIALSTATUS")));
  const QVariant data = linha.Valor(QStringLiteral("ESOCIALDATASTATUS"));
  if (!data.isNull()) registro.ESocialDataStatus = data.toDate();
  registro.ESocialIdXml = Texto(linha.Valor(QStringLiteral("ESOCIALIDXML")));
  if (status == TStatusDaTabela::ComRecibo)
    registro.ESocialRecibo = Texto(linha.Valor(QStringLiteral("ESOCIALRECIBO")));
}

namespace {

// Writes one column of the message log from the field that holds it.
void GravaCampo(TTabela& linha, const TClssCadMsgeSocial& registro, const char* coluna) {
  const TClssCadMsgeSocial::TCampo* campo = TClssCadMsgeSocial::Campo(Latin(coluna));
  const QString nome = Latin(coluna);
  std::visit(
      [&](auto membro) {
        using TValor = std::decay_t<decltype(registro.*membro)>;
        if constexpr (std::is_same_v<TValor, QDateTime>) {
          linha.DefineValor(nome, DataEHoraParaGravar(registro.*membro));
        } else if constexpr (std::is_same_v<TValor, int>) {
          linha.DefineValor(nome, registro.*membro);
        } else if (nome == QLatin1String("ESOCIALCODRESPOSTA")) {
          // Held as text; an empty one is no code.
          const QString codigo = (registro.*membro).trimmed();
          linha.DefineValor(nome, codigo.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(codigo));
        } else {
          linha.DefineValor(nome, registro.*membro);
        }
      },
      campo->Membro);
}

}  // namespace

bool TDMeSocial::ClssCadMsgeSocialGravaRegistro(const TClssCadMsgeSocial& r, const QString& modo) {
  TTabela& linha = Tabela(TTabelaDoESocial::CadMsgeSocial);
  try {
    if (Texto(linha.Valor(QStringLiteral("CODIGOEMPRESA"))).isEmpty() && !r.CodigoEmpresa.isEmpty())
      GravaCampo(linha, r, "CODIGOEMPRESA");
    if (modo.isEmpty()) {
      if (!r.CodigoEmpresa.isEmpty())
        for (const char* c : {"TIPO", "DESCRICAO", "OPERACAO", "AMBIENTE", "ESOCIALIDXML", "ESOCIALSEQUENCIA",
                              "ESOCIALNOMEXML"})
          GravaCampo(linha, r, c);
      if (!r.ESocialProtocolo.isEmpty())
        for (const char* c : {"ESOCIALDTRECEPCAO", "ESOCIALVERSAPLICRECEPCAO", "ESOCIALPROTOCOLO"})
          GravaCampo(linha, r, c);
    }
    for (const char* c : {"ESOCIALSTATUS", "ESOCIALCOMPLSTATUS", "ESOCIALCODRESPOSTA", "ESOCIALDESCRESPOSTA",
                          "ESOCIALDATASTATUS"})
      GravaCampo(linha, r, c);
    if ((modo.isEmpty() || modo == QLatin1String("APENAS RECIBO")) && !r.ESocialRecibo.isEmpty()) {
      GravaCampo(linha, r, "ESOCIALRECIBO");
      GravaCampo(linha, r, "ESOCIALHASH");
    }
    linha.DefineValor(QStringLiteral("DIGITADOR"), UsuarioAtual);
    linha.DefineValor(linha.EmInsercao() ? QStringLiteral("DIGITACAO") : QStringLiteral("ALTERACAO"),
                      QDateTime::currentDateTime());
  } catch (const EErroDeBanco& erro) {
    // A value the log cannot hold: the row stays being written, nothing posted.
    if (m_conexao.EmTransacao()) m_falhouNaTransacao = true;
    AvisoAoUsuario(erro.Texto());
    return false;
  }
  return linha.Grava();
}

void TDMeSocial::ClssCadMsgeSocialLeRegistro(const TCursorDeDados& linha, TClssCadMsgeSocial& r) const {
  for (const TClssCadMsgeSocial::TCampo& campo : TClssCadMsgeSocial::Campos()) {
    const QVariant valor = linha.Valor(Latin(campo.Coluna));
    std::visit(
        [&](auto membro) {
          using TValor = std::decay_t<decltype(r.*membro)>;
          if constexpr (std::is_same_v<TValor, QDateTime>) {
            r.*membro = valor.isNull() ? QDateTime() : valor.toDateTime();
          } else if constexpr (std::is_same_v<TValor, int>) {
            r.*membro = valor.isNull() ? 0 : valor.toInt();
          } else {
            r.*membro = Texto(valor);
          }
        },
        campo.Membro);
  }
}

// ---------------------------------------------------------------------------
// Rows saved together

TChavesEmBlocoDaExecucao::TChavesEmBlocoDaExecucao(TDMeSocial& modulo)
    : m_modulo(modulo), m_ligou(!modulo.ChavesEmBlocoLigadas()) {
  m_modulo.ChavesEmBloco(true);
}

TChavesEmBlocoDaExecucao::~TChavesEmBlocoDaExecucao() {
  if (!m_ligou) return;
  try {
    m_modulo.ChavesEmBloco(false);
  } catch (const std::exception&) {
    // Keys not given back are only skipped: never handed out twice.
  }
}

TGravacaoESocial::TGravacaoESocial(TDMeSocial& modulo)
    : m_modulo(modulo), m_propria(!modulo.m_conexao.EmTransacao()) {
  if (m_propria) m_modulo.m_falhouNaTransacao = false;
  m_transacao.emplace(modulo.m_conexao);
}

TGravacaoESocial::~TGravacaoESocial() {
  if (m_terminada) return;
  m_transacao.reset();
  if (m_propria)
    m_modulo.RelerAposDesfazer();
  else
    m_modulo.m_falhouNaTransacao = true;
}

bool TGravacaoESocial::Confirma() {
  if (m_terminada) return !Falhou();
  m_terminada = true;
  if (!Falhou()) {
    if (!m_propria) return true;
    try {
      m_transacao->Confirma();
      m_transacao.reset();
      return true;
    } catch (const EErroDeBanco& erro) {
      AvisoAoUsuario(erro.Texto());
    }
  }
  m_transacao.reset();
  if (m_propria) m_modulo.RelerAposDesfazer();
  return false;
}

namespace {
const QString kSavepointDaArvore = QStringLiteral("ARVORE_ESOCIAL");

// Half a second of trees per commit keeps the forced writes few; a check that
// must see one whole batch in one commit sets BRISCA_CONFIRMACAO_DO_LOTE_MS
// instead of depending on how fast the machine is.
qint64 IntervaloDasConfirmacoes() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("BRISCA_CONFIRMACAO_DO_LOTE_MS", &ok);
  return ok && ms > 0 ? ms : 500;
}

}  // namespace

TLoteDeArvoresESocial::TLoteDeArvoresESocial(TDMeSocial& modulo)
    : m_modulo(modulo), m_intervaloDasConfirmacoes(IntervaloDasConfirmacoes()) {
  Abre();
}

TLoteDeArvoresESocial::TLoteDeArvoresESocial(TDMeSocial& modulo, TConexao& outroArquivo)
    : m_modulo(modulo), m_outro(&outroArquivo), m_intervaloDasConfirmacoes(IntervaloDasConfirmacoes()) {
  // A caller's transaction there would be committed by the lot, or hold
  // locks its rows wait for.
  if (outroArquivo.EmTransacao() || outroArquivo.EscreveNaDireta())
    throw EErroDeBanco(QStringLiteral("Erro: a empresa está gravando outro processo; tente de novo quando ele terminar."));
  Abre();
}

TLoteDeArvoresESocial::~TLoteDeArvoresESocial() {
  if (!m_transacao) return;
  if (m_outro) {
    m_outro->ConexaoDireta().Desfaz();
    m_transacaoDoOutro.reset();
  }
  m_modulo.m_conexao.ConexaoDireta().Desfaz();
  m_transacao.reset();
  m_modulo.m_falhouNaTransacao = false;
  m_modulo.RelerAposDesfazer();
}

void TLoteDeArvoresESocial::Abre() {
  m_modulo.m_falhouNaTransacao = false;
  m_transacao.emplace(m_modulo.m_conexao);
  try {
    m_modulo.m_conexao.ConexaoDireta().IniciaTransacao();
    if (m_outro) {
      m_transacaoDoOutro.emplace(*m_outro);
      m_outro->ConexaoDireta().IniciaTransacao();
    }
  } catch (...) {
    m_modulo.m_conexao.ConexaoDireta().Desfaz();
    m_transacaoDoOutro.reset();
    m_transacao.reset();
    throw;
  }
  m_desdeAConfirmacao.start();
}

void TLoteDeArvoresESocial::Continua() {
  if (!m_transacao) Abre();
}

void TLoteDeArvoresESocial::IniciaArvore() {
  if (!m_transacao) Abre();
  m_modulo.m_falhouNaTransacao = false;
  m_modulo.m_conexao.ConexaoDireta().CriaSavepoint(kSavepointDaArvore);
  if (m_outro) m_outro->ConexaoDireta().CriaSavepoint(kSavepointDaArvore);
  m_naArvore = true;
}

void TLoteDeArvoresESocial::DesfazArvore() {
  if (!m_naArvore) return;
  m_naArvore = false;
  m_modulo.m_conexao.ConexaoDireta().VoltaAoSavepoint(kSavepointDaArvore);
  if (m_outro) m_outro->ConexaoDireta().VoltaAoSavepoint(kSavepointDaArvore);
  m_modulo.m_falhouNaTransacao = false;
  m_modulo.RelerAposDesfazer();
  m_releuSemAsArvores = true;
}


bool TLoteDeArvoresESocial::ConcluiArvore() {
  if (!m_naArvore) return false;
  if (m_modulo.m_falhouNaTransacao) {
    DesfazArvore();
    return false;
  }
  m_naArvore = false;
  // The tree's savepoint stays: the next tree's, of the same name, releases
  // it (as it does the savepoint of a tree undone), and so does the commit;
  // a statement of its own for each tree was a good part of its cost.
  if (!ConfirmaSoNoFim && m_desdeAConfirmacao.elapsed() >= m_intervaloDasConfirmacoes && !Confirma()) return false;
  return true;
}

bool TLoteDeArvoresESocial::Confirma() {
  if (m_naArvore) DesfazArvore();
  if (!m_transacao) return true;
  try {
    // The trees are in the direct transaction; the other one only read, and
    // goes first so that a failure of either keeps nothing.
    m_transacao->Confirma();
    m_transacao.reset();
    m_modulo.m_conexao.ConexaoDireta().Confirma();
  } catch (const EErroDeBanco& erro) {
    m_modulo.m_conexao.ConexaoDireta().Desfaz();
    m_transacao.reset();
    if (m_outro) {
      m_outro->ConexaoDireta().Desfaz();
      m_transacaoDoOutro.reset();
    }
    m_modulo.RelerAposDesfazer();
    m_releuSemAsArvores = false;
    if (AoPerder) AoPerder();
    AvisoAoUsuario(erro.Texto());
    return false;
  }
  // The other file only after the trees stayed here.
  if (m_outro) {
    try {
      m_transacaoDoOutro->Confirma();
      m_transacaoDoOutro.reset();
      m_outro->ConexaoDireta().Confirma();
    } catch (const EErroDeBanco& erro) {
      m_outro->ConexaoDireta().Desfaz();
      m_transacaoDoOutro.reset();
      AvisoAoUsuario(erro.Texto());
      if (AoPerderNoOutro) AoPerderNoOutro();
    }
  }
  if (AoConfirmar) AoConfirmar();
  if (m_releuSemAsArvores) {
    m_releuSemAsArvores = false;
    m_modulo.RelerAposDesfazer();
    return true;
  }
  // The detail levels held the trees as written since the last commit: now
  // they show what the file holds under their header's row, read together
  // in one transaction rather than one each.
  std::optional<TTransacao> releitura;
  for (const TDescricaoDaTabela& d : TabelasDoESocial()) {
    if (!d.Pai || !m_modulo.Tabela(d.Tabela).Ativa()) continue;
    try {
      if (!releitura) releitura.emplace(m_modulo.m_conexao);
      m_modulo.AbreTabela(d.Tabela);
    } catch (const std::exception&) {
      // Read again at the next opening; the trees are committed.
    }
  }
  if (releitura) {
    try {
      releitura->Confirma();
    } catch (const std::exception&) {
      // Nothing was written in it: ended all the same when it goes.
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The module of the running program

TDMeSocial& DMeSocial() {
  if (!g_dmeSocial) throw EErroDeBanco(QStringLiteral("Erro: o módulo do eSocial não foi criado"));
  return *g_dmeSocial;
}

bool ExisteDMeSocial() { return g_dmeSocial != nullptr; }

void CriaDMeSocial() {
  DestroiDMeSocial();
  g_dmeSocial = std::make_unique<TDMeSocial>();
  DMDaEmpresa().DefineESocial(g_dmeSocial.get());
  if (EmpresaAtual().Codigo != TClssCadEmpresa::kSemEmpresa) g_dmeSocial->DefineEmpresa();
}

void DestroiDMeSocial() {
  if (!g_dmeSocial) return;
  // A batch's keys not used go back while the file is still open.
  try {
    g_dmeSocial->ChavesEmBloco(false);
  } catch (const std::exception&) {
    // Keys not given back are only skipped: never handed out twice.
  }
  // The file closes with the module: the company module opens it again with
  // the next company.
  g_dmeSocial->FechaTabelas();
  g_dmeSocial->ConnectionESocial().Desconecta();
  if (ExisteDMDaEmpresa() && DMDaEmpresa().ESocial() == g_dmeSocial.get()) DMDaEmpresa().DefineESocial(nullptr);
  g_dmeSocial.reset();
}

void RegistraGeracaoESocial() {
  static bool registrado = false;
  if (registrado) return;
  registrado = true;
  RegistraModuloDeDados(TModuloDeDados::DMeSocial, [] { CriaDMeSocial(); }, [] { DestroiDMeSocial(); });
  // The form's component makes the workers' events too.
  RegistraEventoseSocial();
  RegistraCriarESocial();
  RegistraGeraS1210();
}
