// The worker's month entries (MOVTO1): the entries browse and single entries
// through the datasets, the month's entries of a type through the direct
// connection, each statement prepared once.
#include "payroll/LancamentosDoMes.h"

#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"
#include "payroll/BloqueioDoMovimento.h"
#include "payroll/EstadoDaGravacao.h"
#include "payroll/TabelasDoMovimento.h"
#include "payroll/ValoresDoMovimento.h"

namespace {

using namespace ValoresDoMovimento;

QString AtualizacaoDoLancamento() {
  QStringList atribuicoes;
  for (const char* coluna : kColunasDoLancamento) atribuicoes << QString::fromLatin1(coluna) + QStringLiteral(" = ?");
  return QStringLiteral("UPDATE MOVTO1 SET ") + atribuicoes.join(QStringLiteral(", ")) +
         QStringLiteral(" WHERE IDMOVTO1 = ?");
}

QString InsercaoDoLancamento() {
  QStringList colunas{QStringLiteral("IDMOVTO1")};
  for (const char* coluna : kColunasDoLancamento) colunas << QString::fromLatin1(coluna);
  colunas << QStringLiteral("DIGITACAO");
  return QStringLiteral("INSERT INTO MOVTO1 (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
         QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The columns of MOVTO1 the month's entries are read with, in the order of
// the statement: the memory text, the widest by far, is the last.
constexpr const char* kColunasLidas[] = {
    "IDMOVTO1", "TIPOMOVTO", "DATA", "SUBTIPOMOVTO", "IDEVENTO", "DESCRICAO", "TIPO", "COEFICIENTE",
    "VALORCOEFICIENTE", "QUANTIDADE", "TAXA", "VALOR", "BASECALC", "FAIXA", "IRRF", "INSS", "FGTS",
    "SALFAMILIA", "RAIS", "CODFPAS", "FERIASTERC", "E13NARESCI", "COMOCALCULOU"};

constexpr bool MesmoNome(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// Where the month's read puts a column of the entry; -1 when it reads none.
constexpr int LugarDaColuna(const char* coluna) {
  for (int i = 0; i < static_cast<int>(std::size(kColunasLidas)); ++i)
    if (MesmoNome(kColunasLidas[i], coluna)) return i;
  return -1;
}

// One entry from its row, each column asked of `valor` by its name and by
// its place in the month's read (known when the program is built): the
// month's read takes each by its place, where looking each name up cost
// half of the row's conversion; a row of the screens' dataset by its name.
template <typename TValor>
void ConverteOLancamento(const TValor& valor, TLancamentoDoMovimento& l) {
#define BRISCA_COLUNA(nome) valor(nome, std::integral_constant<int, LugarDaColuna(nome)>::value)
  auto texto = [](const QVariant& v) { return v.toString(); };
  l.IDMOVTO1 = BRISCA_COLUNA("IDMOVTO1").toInt();
  l.DATA = DataDe(BRISCA_COLUNA("DATA"));
  l.SUBTIPOMOVTO = texto(BRISCA_COLUNA("SUBTIPOMOVTO"));
  const QVariant evento = BRISCA_COLUNA("IDEVENTO");
  l.IDEVENTO = evento.isNull() ? -1 : evento.toInt();
  l.DESCRICAO = texto(BRISCA_COLUNA("DESCRICAO"));
  l.TIPO = texto(BRISCA_COLUNA("TIPO"));
  l.COEFICIENTE = texto(BRISCA_COLUNA("COEFICIENTE"));
  l.VALORCOEFICIENTE = ValorEmMoeda(BRISCA_COLUNA("VALORCOEFICIENTE"));
  l.QUANTIDADE = DecimalDe(BRISCA_COLUNA("QUANTIDADE"));
  l.TAXA = DecimalDe(BRISCA_COLUNA("TAXA"));
  l.VALOR = ValorEmMoeda(BRISCA_COLUNA("VALOR"));
  l.BASECALC = ValorEmMoeda(BRISCA_COLUNA("BASECALC"));
  const QString faixa = texto(BRISCA_COLUNA("FAIXA")).trimmed();
  l.FAIXA = faixa.isEmpty() ? QStringLiteral("1") : faixa;
  l.IRRF = texto(BRISCA_COLUNA("IRRF"));
  l.INSS = texto(BRISCA_COLUNA("INSS"));
  l.FGTS = texto(BRISCA_COLUNA("FGTS"));
  l.SALFAMILIA = texto(BRISCA_COLUNA("SALFAMILIA"));
  l.RAIS = texto(BRISCA_COLUNA("RAIS"));
  l.CODFPAS = texto(BRISCA_COLUNA("CODFPAS"));
  l.FERIASTERC = texto(BRISCA_COLUNA("FERIASTERC"));
  l.E13NARESCI = texto(BRISCA_COLUNA("E13NARESCI"));
  l.COMOCALCULOU = texto(BRISCA_COLUNA("COMOCALCULOU"));
#undef BRISCA_COLUNA
}

// The columns of the month's read, in their places (the memory text, the last, only when asked).
QString ColunasDaLeitura(bool comMemoria) {
  QStringList colunas;
  for (const char* coluna : kColunasLidas)
    if (comMemoria || std::strcmp(coluna, "COMOCALCULOU") != 0) colunas << QStringLiteral("M.") + QLatin1String(coluna);
  return colunas.join(QStringLiteral(", "));
}

// The entries' select; the screens' one ordered by the engine, the other
// one ordered by ArrumaComoOBrowse.
QString ConsultaDosLancamentosDoMes(bool comMemoria) {
  return QStringLiteral("SELECT ") + ColunasDaLeitura(comMemoria) +
         QStringLiteral(" FROM MOVTO1 M WHERE M.IDFUNCIONARIO = ? AND M.COMPETENCIA = ?") +
         (comMemoria ? QStringLiteral(" ORDER BY M.TIPOMOVTO, M.DATA, M.TIPO DESC, M.IDMOVTO1") : QString());
}

// A character's byte in WIN1252, the columns' character set, whose default
// collation orders by byte: only 0x80 to 0x9F are not the code point itself.
uchar ByteWin1252(QChar c) {
  static const char16_t kDe80a9F[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<uchar>(u);
  for (int i = 0; i < 32; ++i)
    if (kDe80a9F[i] == u) return static_cast<uchar>(0x80 + i);
  return 0xFF;
}

// Two CHAR values as the engine compares them: byte by byte, the shorter
// one padded with blanks.
int ComparaComoChar(const QString& a, const QString& b) {
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const uchar x = i < a.size() ? ByteWin1252(a.at(i)) : uchar(' ');
    const uchar y = i < b.size() ? ByteWin1252(b.at(i)) : uchar(' ');
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The rows in the entries browse's order, as the engine gives it: the type,
// the date (Null first), the nature descending (Null last), the key.
void ArrumaComoOBrowse(std::vector<QVariantList>& linhas) {
  const int tipoMovto = LugarDaColuna("TIPOMOVTO");
  const int data = LugarDaColuna("DATA");
  const int tipo = LugarDaColuna("TIPO");
  const int id = LugarDaColuna("IDMOVTO1");
  std::sort(linhas.begin(), linhas.end(), [=](const QVariantList& a, const QVariantList& b) {
    const auto nulos = [](const QVariant& x, const QVariant& y) { return int(y.isNull()) - int(x.isNull()); };
    // Ascending, Null first.
    if (const int n = nulos(a.at(tipoMovto), b.at(tipoMovto))) return n < 0;
    if (const int c = ComparaComoChar(a.at(tipoMovto).toString(), b.at(tipoMovto).toString())) return c < 0;
    if (const int n = nulos(a.at(data), b.at(data))) return n < 0;
    if (a.at(data).toDate() != b.at(data).toDate()) return a.at(data).toDate() < b.at(data).toDate();
    // Descending, Null last.
    if (const int n = nulos(a.at(tipo), b.at(tipo))) return n > 0;
    if (const int c = ComparaComoChar(a.at(tipo).toString(), b.at(tipo).toString())) return c > 0;
    return a.at(id).toLongLong() < b.at(id).toLongLong();
  });
}

}  // namespace

TLancamentosDoMes::TLancamentosDoMes(TEstadoDaGravacao& estado, TTabelasDoMovimento& tabelas)
    : m_estado(estado), m_tabelas(tabelas) {
  m_estado.AoTerminar([this](TFimDaGravacao fim) {
    if (fim == TFimDaGravacao::FimDoLote) m_aMostrar.reset();
    if (fim != TFimDaGravacao::Confirmada || !m_aMostrar) return;
    const TMesDoMovimento mes = *m_aMostrar;
    m_aMostrar.reset();
    AbreLancamentosBrowse(mes.IDFuncionario, mes.Competencia, mes.TipoMovto);
  });
}

bool TLancamentosDoMes::AbreLancamentosBrowse(qint32 idFuncionario, const QString& competencia,
                                              const QString& tipoMovto) {
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("IndicadorOperacao"), tipoMovto);
  return ReabreBrowse(m_tabelas.TabelaMovBrowse(), nullptr, true);
}

void TLancamentosDoMes::MostraOsLancamentos(const TMesDoMovimento& mes) {
  if (m_estado.EmLote()) return;
  m_aMostrar = std::make_unique<TMesDoMovimento>(mes);
  if (!m_estado.Direta().EmTransacao()) m_estado.Termina(TFimDaGravacao::Confirmada);
}

std::vector<TLancamentoDoMovimento> TLancamentosDoMes::LeLancamentos() {
  std::vector<TLancamentoDoMovimento> lancamentos;
  if (!m_tabelas.TabelaMovBrowse().Ativa()) return lancamentos;
  const int registro = m_tabelas.TabelaMovBrowse().Linha();
  const int colunaId = m_tabelas.TabelaMovBrowse().Dados()->ExigeColuna(QStringLiteral("IDMOVTO1"));
  for (int i = 0; i < m_tabelas.TabelaMovBrowse().Quantidade(); ++i) {
    ReabreNoId(m_tabelas.TabelaMovto1(), &m_tabelas.TabelaPesquisaMovto1(),
               m_tabelas.TabelaMovBrowse().Dados()->Valores(i).at(colunaId));
    TLancamentoDoMovimento lancamento;
    LeLancamento(lancamento);
    lancamentos.push_back(std::move(lancamento));
  }
  if (registro >= 0 && registro < m_tabelas.TabelaMovBrowse().Quantidade())
    m_tabelas.TabelaMovBrowse().MoveParaLinha(registro);
  return lancamentos;
}

void TLancamentosDoMes::LeLancamento(TLancamentoDoMovimento& l) {
  const TTabelaDePesquisa& p = m_tabelas.TabelaPesquisaMovto1();
  if (!p.Ativa() || p.Vazia()) return;
  LancamentoDaLinha([&p](const char* coluna) { return p.Valor(QString::fromLatin1(coluna)); }, l);
}

void TLancamentosDoMes::LancamentoDaLinha(const std::function<QVariant(const char*)>& valor,
                                          TLancamentoDoMovimento& l) {
  ConverteOLancamento([&valor](const char* coluna, int) { return valor(coluna); }, l);
}

bool TLancamentosDoMes::AbreMovto1(qint32 id) {
  return ReabreNoId(m_tabelas.TabelaMovto1(), &m_tabelas.TabelaPesquisaMovto1(), id);
}

bool TLancamentosDoMes::EliminaMovto1() {
  if (!m_tabelas.TabelaMovto1().Ativa() || m_tabelas.TabelaMovto1().Vazia()) return false;
  return m_tabelas.TabelaMovto1().Elimina();
}

bool TLancamentosDoMes::EliminaLancamento(qint32 id) {
  if (!m_tabelas.TabelaMovBrowse().Ativa() || !m_tabelas.TabelaMovBrowse().Localiza({QStringLiteral("IDMOVTO1")}, {id}))
    return false;
  if (!m_estado.PodeGravarMes(UltimoDiaDaCompetencia(m_tabelas.TabelaMovBrowse().Valor(QStringLiteral("COMPETENCIA")))))
    return false;
  const bool eliminado = m_estado.NaGravacao([&] { return !AbreMovto1(id) || EliminaMovto1(); });
  // The row leaves the browse with its numbering: it is read again.
  if (eliminado) ReabreBrowse(m_tabelas.TabelaMovBrowse(), nullptr, true);
  return eliminado;
}

qint32 TLancamentosDoMes::ListaIdsLancamentos(qint32 idFuncionario, const QString& competencia,
                                              const QString& tipoMovto) {
  m_tabelas.CDSTemp1().DefineConsulta(QStringLiteral(
      "SELECT IDMOVTO1 FROM MOVTO1 WHERE IDFUNCIONARIO = :mIDFuncionario AND COMPETENCIA = :mCompetencia "
      "AND TIPOMOVTO = :mTipoMovto ORDER BY IDMOVTO1"));
  m_tabelas.CDSTemp1().DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_tabelas.CDSTemp1().DefineParametro(QStringLiteral("mCompetencia"), competencia);
  m_tabelas.CDSTemp1().DefineParametro(QStringLiteral("mTipoMovto"), tipoMovto);
  m_tabelas.CDSTemp1().Abre();
  return m_tabelas.CDSTemp1().Vazia() ? -1 : m_tabelas.CDSTemp1().Valor(QStringLiteral("IDMOVTO1")).toInt();
}

bool TLancamentosDoMes::GravaLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& l) {
  TTabela& t = m_tabelas.TabelaMovto1();
  if (!t.Ativa()) return false;
  PoeEmEdicao(t);
  const bool insercao = t.EmInsercao();
  const QVariantList valores = ValoresDoLancamento(mes, l, QDateTime::currentDateTime());
  int i = 0;
  for (const char* coluna : kColunasDoLancamento) t.DefineValor(QString::fromLatin1(coluna), valores.at(i++));
  if (insercao) t.DefineValor(QStringLiteral("DIGITACAO"), QDateTime(QDate::currentDate(), QTime(0, 0)));
  return t.Grava();
}

std::map<QString, std::vector<TLancamentoDoMovimento>> TLancamentosDoMes::LeLancamentosDoMes(
    qint32 idFuncionario, const QString& competencia, TColunasDoLancamento colunas) {
  // The entries browse's rows and its order, for every type at once; the
  // columns an entry takes, the memory text last when it is read. The
  // browse's join with the worker is left out: MOVTO1's key to TRABALHADOR
  // (deleted in cascade) leaves no entry of a worker who is not there, and
  // the join read his whole row for each month.
  static const QString kTodas = ConsultaDosLancamentosDoMes(true);
  static const QString kSemMemoria = ConsultaDosLancamentosDoMes(false);
  TConexaoDireta::TLinhas linhas = m_estado.Direta().Consulta(
      colunas == TColunasDoLancamento::Todas ? kTodas : kSemMemoria, {idFuncionario, competencia});
  // The engine's sort of a few rows cost a third of the statement.
  if (colunas == TColunasDoLancamento::SemMemoria) ArrumaComoOBrowse(linhas.Valores);
  return PorTipo(linhas.Valores);
}

std::map<QString, std::vector<TLancamentoDoMovimento>> TLancamentosDoMes::LancamentosSemMemoria(
    std::vector<QVariantList> linhas) {
  ArrumaComoOBrowse(linhas);
  return PorTipo(linhas);
}

std::map<QString, std::vector<TLancamentoDoMovimento>> TLancamentosDoMes::PorTipo(
    const std::vector<QVariantList>& linhas) {
  std::map<QString, std::vector<TLancamentoDoMovimento>> porTipo;
  constexpr int tipo = LugarDaColuna("TIPOMOVTO");
  for (const QVariantList& linha : linhas) {
    TLancamentoDoMovimento lancamento;
    // A column the statement did not take (the memory text) reads as Null.
    ConverteOLancamento(
        [&linha](const char*, int lugar) { return lugar >= 0 && lugar < linha.size() ? linha.at(lugar) : QVariant(); },
        lancamento);
    // As the browse's parameter matches it: the engine ignores trailing blanks.
    porTipo[linha.at(tipo).toString().trimmed()].push_back(std::move(lancamento));
  }
  return porTipo;
}

std::map<qint32, std::vector<QVariantList>> TLancamentosDoMes::LinhasSemMemoriaDosTrabalhadores(
    const QString& competencia, const std::vector<qint32>& idsFuncionarios) {
  std::map<qint32, std::vector<QVariantList>> porTrabalhador;
  if (idsFuncionarios.empty()) return porTrabalhador;
  for (const qint32 id : idsFuncionarios) porTrabalhador[id];
  // By the range of their keys: a list of keys would be tested on each row
  // read, which cost twice the row. The worker's key after the columns of
  // the month's read, taken off before the rows are handed on; the rows of
  // a worker not asked for go.
  static const QString kDosTrabalhadores =
      QStringLiteral("SELECT ") + ColunasDaLeitura(false) +
      QStringLiteral(", M.IDFUNCIONARIO FROM MOVTO1 M WHERE M.COMPETENCIA = ? AND M.IDFUNCIONARIO BETWEEN ? AND ?");
  const auto [menor, maior] = std::minmax_element(idsFuncionarios.begin(), idsFuncionarios.end());
  TConexaoDireta::TLinhas linhas = m_estado.Direta().Consulta(kDosTrabalhadores, {competencia, *menor, *maior});
  for (QVariantList& linha : linhas.Valores) {
    const auto dele = porTrabalhador.find(linha.takeLast().toInt());
    if (dele != porTrabalhador.end()) dele->second.push_back(std::move(linha));
  }
  return porTrabalhador;
}

bool TLancamentosDoMes::TemLancamentosDoTipo(qint32 idFuncionario, const QString& competencia,
                                             const QString& tipoMovto) {
  return !m_estado.Direta()
              .Consulta(QStringLiteral("SELECT FIRST 1 1 FROM MOVTO1 WHERE IDFUNCIONARIO = ? AND COMPETENCIA = ? AND "
                                       "TIPOMOVTO = ?"),
                        {idFuncionario, competencia, tipoMovto})
              .Valores.empty();
}

bool TLancamentosDoMes::GravaLancamentos(const TMesDoMovimento& mes,
                                         const std::vector<TLancamentoDoMovimento>& lancamentos) {
  if (!m_estado.PodeGravarMes(mes.DataFinal)) return false;
  const bool gravou = m_estado.NoMes([&] {
    TConexaoDireta& direta = m_estado.Direta();
    // "+ 0": the worker's own rows sorted, not the primary key walked to them.
    const TConexaoDireta::TLinhas guardados = direta.Consulta(
        QStringLiteral("SELECT IDMOVTO1 FROM MOVTO1 WHERE IDFUNCIONARIO = ? AND COMPETENCIA = ? AND TIPOMOVTO = ? "
                       "ORDER BY IDMOVTO1 + 0"),
        {mes.IDFuncionario, mes.Competencia, mes.TipoMovto});
    const QDateTime agora = QDateTime::currentDateTime();
    // Stored rows are reused in order, whatever entry they held; a stored row
    // that is gone meanwhile is written anew.
    static const QString kAtualiza = AtualizacaoDoLancamento();
    std::vector<const TLancamentoDoMovimento*> novos;
    std::size_t proximo = 0;
    for (const TLancamentoDoMovimento& lancamento : lancamentos) {
      bool reaproveitado = false;
      if (proximo < guardados.Valores.size()) {
        const qint32 id = guardados.Valores[proximo++].at(0).toInt();
        reaproveitado =
            id > 0 && direta.Executa(kAtualiza, ValoresDoLancamento(mes, lancamento, agora) + QVariantList{id}) > 0;
      }
      if (!reaproveitado) novos.push_back(&lancamento);
    }
    // The keys of the new rows, in one step and in the entries' order.
    if (!novos.empty()) {
      static const QString kInsere = InsercaoDoLancamento();
      qint64 chave =
          m_estado.NovasChaves(QStringLiteral("MOVTO1"), QStringLiteral("IDMOVTO1"), static_cast<qint64>(novos.size()));
      // An entry keeps the day it was typed, without the time.
      const QDateTime digitacao(QDate::currentDate(), QTime(0, 0));
      for (const TLancamentoDoMovimento* lancamento : novos)
        direta.Executa(kInsere,
                       QVariantList{chave++} + ValoresDoLancamento(mes, *lancamento, agora) + QVariantList{digitacao});
    }
    for (; proximo < guardados.Valores.size(); ++proximo)
      direta.Executa(QStringLiteral("DELETE FROM MOVTO1 WHERE IDMOVTO1 = ?"), {guardados.Valores[proximo].at(0)});
    MostraOsLancamentos(mes);
    return true;
  });
  return gravou;
}
