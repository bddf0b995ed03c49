// The query builders of the report data module: the choices of a report
// form (period, worker range, department, movement type, events, template)
// turned into selects over the company database. Templates address the
// result columns by the names and aliases below, so those are the interface.
// Every value chosen on a form travels as a bound parameter.
#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/EventosDoSistema.h"
#include "datamodules/ConsultasDaEmpresa.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/FeriasNoMes.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"
#include "registers/TipoMovimento.h"
#include "reports/uDMRelatorios.h"

namespace {

TConexao& Empresa() { return DMDaEmpresa().ConnectionDaEmpresa(); }

// The worker's columns several statements share, in this order.
const QString kColunasDoEmpregado = QStringLiteral(
    "F.IDFUNCIONARIO, F.CODIGO, F.NOME, F.ICONTRCODCARGO, F.IDDEPARTAMENTO, F.ADMISSAO, CARGOS.CBO, "
    "F.DOCUMENTOS_CTPS_NRCTPS, F.DOCUMENTOS_CTPS_SERIECTPS, F.DOCUMENTOS_CTPS_UFCTPS, F.NISTRAB, "
    "F.ENDERECO_BRASIL_DSCLOGRAD, F.ENDERECO_BRASIL_BAIRRO, F.ENDERECO_BRASIL_CODMUNIC, F.ENDERECO_BRASIL_UF, "
    "F.ENDERECO_BRASIL_CEP, F.CPFTRAB, F.NASCIMENTO_DTNASCTO, F.NASCIMENTO_NMMAE, F.PENSAALIM, F.VALORPENSAALIM, "
    "F.AVISPREVIO, F.DESLIGAMENTODTDESLIG, F.TXTCAUSDESLIG, F.CODCAUSDESLIGHOMOLOGNET, F.CATNOFGTS, "
    "F.ICONTRHORCONTRATUALQTDHRSSEM, F.SEXO, F.TIPOAVISO, F.GRAUINSTR, F.CONTATO_FONEPRINC");
// The same from F.NOME on.
QString ColunasDoEmpregadoDoNome() {
  return kColunasDoEmpregado.mid(kColunasDoEmpregado.indexOf(QLatin1String("F.NOME")));
}

const QString kJuncaoDoCargo = QStringLiteral(" LEFT OUTER JOIN CARGOS ON F.ICONTRCODCARGO = CARGOS.CODIGO");
const QString kJuncaoDoDepartamento =
    QStringLiteral(" LEFT OUTER JOIN DEPARTAMENTOS ON F.IDDEPARTAMENTO = DEPARTAMENTOS.IDDEPARTAMENTO");
// Filled row by row with the city's name.
const QString kColunaDaCidade = QStringLiteral("CAST('' AS CHAR(25)) AS CIDADE");

// A select put together condition by condition, each with its values.
class TSelecao {
 public:
  explicit TSelecao(QString inicio, QVariantList valores = {})
      : m_sql(std::move(inicio)), m_parametros(std::move(valores)) {}
  TSelecao& operator<<(const QString& trecho) {
    m_sql += trecho;
    return *this;
  }
  void E(const QString& condicao, const QVariantList& valores = {}) {
    m_sql += (m_temWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + condicao;
    m_temWhere = true;
    m_parametros += valores;
  }
  const QString& Sql() const { return m_sql; }
  const QVariantList& Parametros() const { return m_parametros; }

 private:
  QString m_sql;
  QVariantList m_parametros;
  bool m_temWhere = false;
};

void FaixaDeEmpregados(TSelecao& s, const QString& primeiro, const QString& ultimo) {
  s.E(QStringLiteral("F.CODIGO BETWEEN CAST(? AS VARCHAR(100)) AND CAST(? AS VARCHAR(100))"), {primeiro, ultimo});
}

// A code selects every department whose code begins with it.
void FiltroDeDepartamento(TSelecao& s, const QString& departamento) {
  if (Vazio(departamento)) return;
  s.E(QStringLiteral("TRIM(DEPARTAMENTOS.CODIGO) LIKE CAST(? AS VARCHAR(100))"), {departamento.trimmed() + QLatin1Char('%')});
}

void FiltroDeTipo(TSelecao& s, const QString& campo, const QString& tipo) {
  if (tipo.trimmed().isEmpty()) return;
  s.E(campo + QStringLiteral(" = CAST(? AS VARCHAR(10))"), {tipo.trimmed()});
}

// A vacation's entries belong to its competence, whatever their dates (the
// social security of a vacation crossing into the next month is dated
// there): its printouts take them by competence, every other type by date.
void PeriodoDosLancamentos(TSelecao& s, const QString& tipo, const QDate& inicio, const QDate& fim) {
  if (tipo.trimmed() == TTipoMovimento::Ferias)
    s.E(QStringLiteral("Movto1.COMPETENCIA BETWEEN CAST(? AS VARCHAR(6)) AND CAST(? AS VARCHAR(6))"),
        {inicio.toString(QStringLiteral("yyyyMM")), fim.toString(QStringLiteral("yyyyMM"))});
  else
    s.E(QStringLiteral("Movto1.DATA BETWEEN ? AND ?"), {inicio, fim});
}

// Type "R": dismissed within the period. Any other: not dismissed before its
// first day. A termination date held as the zero date (before 1900) is no
// termination, as the worker register reads it.
void RegraDeDesligamento(TSelecao& s, const QString& tipo, const QDate& inicio, const QDate& fim) {
  if (tipo.trimmed() == TTipoMovimento::Rescisao)
    s.E(QStringLiteral("F.DESLIGAMENTODTDESLIG BETWEEN ? AND ?"), {inicio, fim});
  else
    s.E(QStringLiteral("(F.DESLIGAMENTODTDESLIG IS NULL OR EXTRACT(YEAR FROM F.DESLIGAMENTODTDESLIG) < 1900 "
                       "OR F.DESLIGAMENTODTDESLIG >= ?)"),
        {inicio});
}

void AtivoNoPeriodo(TSelecao& s, const QDate& inicio, const QDate& fim) {
  s.E(QStringLiteral("(F.DESLIGAMENTODTDESLIG IS NULL OR EXTRACT(YEAR FROM F.DESLIGAMENTODTDESLIG) < 1900 "
                     "OR F.DESLIGAMENTODTDESLIG >= ?) AND F.ADMISSAO <= ?"),
      {inicio, fim});
}

// The event codes of a list: the trimmed, non-empty ones, each a number (an
// event code is); none left, no condition.
QVariantList CodigosDeEventos(const QStringList& eventos) {
  QVariantList codigos;
  for (const QString& e : eventos) {
    const QString codigo = e.trimmed();
    if (codigo.isEmpty()) continue;
    bool ok = false;
    const int numero = codigo.toInt(&ok);
    if (!ok) throw EErroDeBanco(QStringLiteral("Erro: código de evento inválido: ") + codigo);
    codigos << numero;
  }
  return codigos;
}

void FiltroDeEventos(TSelecao& s, const QString& campo, const QStringList& eventos) {
  const QVariantList codigos = CodigosDeEventos(eventos);
  if (codigos.isEmpty()) return;
  QStringList marcas;
  for (int i = 0; i < codigos.size(); ++i) marcas << QStringLiteral("?");
  s.E(campo + QStringLiteral(" IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'), codigos);
}

// The analytic sheet's columns add up what the month pays and discounts:
// the events that only inform (eSocial rubric types 3 and 4, kept in the
// main catalogue) stay out, and so does the vacation's share a normal month
// carries (its sub-type "F": the bases, the vacation's social security shown
// there and given back), which the vacation's own receipt pays.
void SemInformativos(TSelecao& s) {
  QVariantList informativos;
  TConsulta q = DMPrincipal().ConnectionPrincipal().Executa(
      QStringLiteral("SELECT CODIGO FROM EVENTOS WHERE TIPODERUBRICA IN ('3', '4')"));
  while (q.next()) informativos << q.value(0).toInt();
  if (!informativos.isEmpty())
    s.E(QStringLiteral("(Eventos.CODIGO IS NULL OR Eventos.CODIGO NOT IN (") +
            QStringList(informativos.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QStringLiteral("))"),
        informativos);
  s.E(QStringLiteral("(Movto1.TIPOMOVTO <> ? OR Movto1.SUBTIPOMOVTO IS DISTINCT FROM 'F')"),
      {TextoDoTipo(TTipoMovimento::Normal)});
}

bool EhFolhaAnalitica(const QString& modelo) {
  return modelo.trimmed().startsWith(QLatin1String("Folha Analitica"), Qt::CaseInsensitive);
}

void Abre(TConjuntoDoRelatorio& conjunto, const TSelecao& s) { conjunto.Abre(Empresa(), s.Sql(), s.Parametros()); }

// The entries' columns the builder itself reads (their order, the range's
// workers, the vacation's FGTS, the city, the links), kept whatever the
// template names.
const QSet<QString> kColunasDoConstrutor{
    QStringLiteral("IDFUNCIONARIO"), QStringLiteral("DATA"),        QStringLiteral("IDEVENTO"),
    QStringLiteral("IDMOVTO1"),      QStringLiteral("CODIGO"),      QStringLiteral("TIPOMOVTO"),
    QStringLiteral("COMPETENCIA"),   QStringLiteral("FGTSFERBAS"),  QStringLiteral("FGTSFERVLR"),
    QStringLiteral("ENDERECO_BRASIL_CODMUNIC")};

bool EhModelo(const QString& modelo, std::initializer_list<const char*> nomes) {
  for (const char* nome : nomes)
    if (modelo.trimmed().toUpper() == QString::fromUtf8(nome).toUpper()) return true;
  return false;
}

// The entries as the printouts walk them, the order the engine gave them by
// ORDER BY F.NOME, F.IDFUNCIONARIO, Movto1.DATA, Eventos.TIPO DESC,
// Movto1.IDMOVTO1: the engine ranks what its collation compares (the range's
// workers by name, the events by type) and the rows are sorted here by those
// ranks. A Null date comes first and a Null type (or no event) last, as the
// engine puts them; a worker the range no longer holds (changed meanwhile)
// after every other.
//
// The ranks are read before the rows, so that the engine's sort of the
// workers' names is over before the rows take their room.
class TOrdemDaFolha {
 public:
  TOrdemDaFolha(const QString& primeiro, const QString& ultimo) {
    TSelecao s(QStringLiteral("SELECT F.IDFUNCIONARIO FROM TRABALHADOR F"));
    FaixaDeEmpregados(s, primeiro, ultimo);
    s << QStringLiteral(" ORDER BY F.NOME, F.IDFUNCIONARIO");
    TConsulta trabalhadores = Empresa().ExecutaLeitura(s.Sql(), s.Parametros());
    while (trabalhadores.next())
      m_lugarDoTrabalhador.insert(trabalhadores.value(0).toInt(), int(m_lugarDoTrabalhador.size()));
    // Each event's type by its place in descending order: how many other
    // types are above it.
    TConsulta tipos = Empresa().ExecutaLeitura(
        QStringLiteral("SELECT E.IDEVENTO, (SELECT COUNT(DISTINCT A.TIPO) FROM EVENTOS A WHERE A.TIPO > E.TIPO) "
                       "FROM EVENTOS E WHERE E.TIPO IS NOT NULL"));
    while (tipos.next()) m_lugarDoTipo.insert(tipos.value(0).toInt(), tipos.value(1).toInt());
  }
  void PoeNaOrdem(TConjuntoDoRelatorio& lancamentos) const;

 private:
  QHash<qint32, int> m_lugarDoTrabalhador;
  QHash<qint32, int> m_lugarDoTipo;
};

void TOrdemDaFolha::PoeNaOrdem(TConjuntoDoRelatorio& lancamentos) const {
  const TDadosDaTabela& dados = *lancamentos.Dados();
  const int trabalhador = dados.ExigeColuna(QStringLiteral("IDFUNCIONARIO"));
  const int data = dados.ExigeColuna(QStringLiteral("DATA"));
  const int evento = dados.ExigeColuna(QStringLiteral("IDEVENTO"));
  const int chave = dados.ExigeColuna(QStringLiteral("IDMOVTO1"));
  // Integers and dates of the engine fit in 32 bits: the keys of every
  // entry are held together for the sort.
  struct TLugar {
    qint32 Trabalhador;
    qint32 Id;
    qint32 Dia;  // before every day when Null
    qint32 Tipo;
    qint32 Lancamento;
    qint32 Linha;
  };
  std::vector<TLugar> lugares;
  lugares.reserve(size_t(dados.Quantidade()));
  for (int linha = 0; linha < dados.Quantidade(); ++linha) {
    const QVariant id = dados.Valor(linha, trabalhador);
    const QVariant dia = dados.Valor(linha, data);
    const QVariant ev = dados.Valor(linha, evento);
    lugares.push_back({id.isNull() ? INT_MAX : m_lugarDoTrabalhador.value(id.toInt(), INT_MAX),
                       id.isNull() ? INT_MAX : id.toInt(),
                       dia.isNull() ? INT_MIN : qint32(dia.toDate().toJulianDay()),
                       ev.isNull() ? INT_MAX : m_lugarDoTipo.value(ev.toInt(), INT_MAX),
                       dados.Valor(linha, chave).toInt(), linha});
  }
  std::sort(lugares.begin(), lugares.end(), [](const TLugar& a, const TLugar& b) {
    return std::tie(a.Trabalhador, a.Id, a.Dia, a.Tipo, a.Lancamento, a.Linha) <
           std::tie(b.Trabalhador, b.Id, b.Dia, b.Tipo, b.Lancamento, b.Linha);
  });
  std::vector<int> ordem;
  ordem.reserve(lugares.size());
  for (const TLugar& l : lugares) ordem.push_back(l.Linha);
  lugares = {};
  lancamentos.Dados()->Rearranja(ordem);
  lancamentos.Primeiro();
}

}  // namespace

QStringList TDMRelatorios::Construtores() {
  return {QStringLiteral("ListaEventos"),        QStringLiteral("ListaDepartamentos"),
          QStringLiteral("ListaFuncionarios"),   QStringLiteral("ListaFolhaAnalitica"),
          QStringLiteral("ListaFolhaSintetica"), QStringLiteral("ListaFolhaContabil"),
          QStringLiteral("ListaGuiaGPS"),        QStringLiteral("ListaInformeRendimentos")};
}

void TDMRelatorios::PreencheCidades(TConjuntoDoRelatorio& conjunto) {
  if (!conjunto.TemColuna(QStringLiteral("CIDADE")) || !conjunto.TemColuna(QStringLiteral("ENDERECO_BRASIL_CODMUNIC")))
    return;
  QHash<QString, QString> cidades;  // each code is looked up once
  for (conjunto.Primeiro(); !conjunto.Fim(); conjunto.Proximo()) {
    const QString codigo = conjunto.Valor(QStringLiteral("ENDERECO_BRASIL_CODMUNIC")).toString().trimmed();
    if (codigo.isEmpty()) continue;
    auto it = cidades.find(codigo);
    if (it == cidades.end()) it = cidades.insert(codigo, AchaNomeMunicipio(static_cast<int>(ValorInteiro(codigo))));
    if (!it->isEmpty()) conjunto.DefineValor(QStringLiteral("CIDADE"), *it);
  }
  conjunto.Primeiro();
}

void TDMRelatorios::PreencheFGTSDasFerias(TConjuntoDoRelatorio& conjunto) {
  if (!ExisteDMMovimento() || !conjunto.TemColuna(QStringLiteral("FGTSFERBAS"))) return;
  // The vacation deposits no FGTS of its own: the months it falls in do, on
  // their share of it. The receipt shows what they deposit.
  QHash<QString, TFGTSDasFerias> porFerias;  // each worker's vacation worked out once
  // A printout by its code opens none of the company's registers; the
  // vacation is read through the worker's.
  DMDaEmpresa().AbreRegistros({&DMDaEmpresa().TabelaPesquisaCadFuncionarios().Origem()});
  for (conjunto.Primeiro(); !conjunto.Fim(); conjunto.Proximo()) {
    if (conjunto.Valor(QStringLiteral("TIPOMOVTO")).toString().trimmed() != TTipoMovimento::Ferias) continue;
    const qint32 id = conjunto.Valor(QStringLiteral("IDFUNCIONARIO")).toInt();
    const QString competencia = conjunto.Valor(QStringLiteral("COMPETENCIA")).toString().trimmed();
    const QString chave = QString::number(id) + QLatin1Char('/') + competencia;
    auto it = porFerias.find(chave);
    if (it == porFerias.end()) {
      TClssMovtoFuncionarioCtrl ferias;
      LigaAoMovimento(ferias, DMMovimento());
      TClssCadFuncionarios& funcionario = ferias.Modelo->Funcionario;
      TFGTSDasFerias fgts;
      if (funcionario.Localiza(QStringLiteral("IDFUNCIONARIO"), id)) {
        funcionario.LeRegistro();
        ferias.DefineCompetencia(competencia, 1, 0);
        if (TArmazemDoMes(ferias).LeMovimentoDoMes()) fgts = TFeriasNoMes(ferias).FGTSDasFeriasNosMeses();
      }
      it = porFerias.insert(chave, fgts);
    }
    conjunto.DefineValor(QStringLiteral("FGTSFERBAS"), QVariant::fromValue(it->Base));
    conjunto.DefineValor(QStringLiteral("FGTSFERVLR"), QVariant::fromValue(it->Valor));
  }
  conjunto.Primeiro();
}

void TDMRelatorios::ListaEventos() {
  ClientDataSet1.Abre(Empresa(), QStringLiteral("SELECT * FROM EVENTOS ORDER BY DESCRICAO"));
}

void TDMRelatorios::ListaDepartamentos() {
  ClientDataSet1.Abre(Empresa(), QStringLiteral("SELECT * FROM DEPARTAMENTOS ORDER BY CODIGO"));
}

void TDMRelatorios::ListaFuncionarios(const QString& modelo, const QString& primeiro, const QDate& dataInicial,
                                      const QDate& dataFinal, const QString& ultimo, const QString& departamento,
                                      const QDate& dataDasIdades) {
  const bool dependentes = modelo == QLatin1String("Documentacao - Termo Responsabilidade Salario Familia") ||
                           modelo == QLatin1String("Funcionarios - Filhos e Dependentes");
  if (dependentes) {
    TSelecao s(QStringLiteral("SELECT F.NOME AS \"NomeFuncionario\", F.CODIGO, F.DOCUMENTOS_CTPS_NRCTPS, "
                              "F.DOCUMENTOS_CTPS_SERIECTPS, F.ADMISSAO, F.IDFUNCIONARIO, ") +
               kColunaDaCidade +
               QStringLiteral(", F.ENDERECO_BRASIL_CODMUNIC, DEPARTAMENTOS.CODIGO AS \"Departamento\", FILHOS.*, "
                              "0 AS \"Idade\" FROM FILHOS JOIN TRABALHADOR F ON F.IDFUNCIONARIO = FILHOS.IDFUNCIONARIO") +
               kJuncaoDoDepartamento);
    AtivoNoPeriodo(s, dataInicial, dataFinal);
    s.E(QStringLiteral("FILHOS.DTNASCTO <= ?"), {dataFinal});
    FaixaDeEmpregados(s, primeiro, ultimo);
    FiltroDeDepartamento(s, departamento);
    s << QStringLiteral(" ORDER BY F.IDFUNCIONARIO");
    Abre(ClientDataSet1, s);
    PreencheCidades(ClientDataSet1);
    for (ClientDataSet1.Primeiro(); !ClientDataSet1.Fim(); ClientDataSet1.Proximo()) {
      const QVariant nascimento = ClientDataSet1.Valor(QStringLiteral("DTNASCTO"));
      if (!nascimento.isNull())
        ClientDataSet1.DefineValor(QStringLiteral("Idade"),
                                   AnosCompletos(nascimento.toDate(), dataDasIdades.isValid() ? dataDasIdades : DataAtual));
    }
    ClientDataSet1.Primeiro();
  } else {
    TSelecao s(QStringLiteral("SELECT CARGOS.CBO, F.*, 'a' AS HISTFERIAS, 'b' AS HISTAFASTA, 'c' AS HISTSALARIO, ") +
               kColunaDaCidade + QStringLiteral(", DEPARTAMENTOS.CODIGO AS \"Departamento\" FROM TRABALHADOR F") +
               kJuncaoDoDepartamento + kJuncaoDoCargo);
    AtivoNoPeriodo(s, dataInicial, dataFinal);
    FaixaDeEmpregados(s, primeiro, ultimo);
    FiltroDeDepartamento(s, departamento);
    s << QStringLiteral(" ORDER BY F.NOME");
    Abre(ClientDataSet1, s);
    PreencheCidades(ClientDataSet1);
  }
  // The worker's history; the template picks the kind of row (FiltraHistFuncionario).
  const QString historico = QStringLiteral("SELECT HISTORICO.* FROM FUNCIONARIOS2 HISTORICO ORDER BY IDFUNCIONARIO, DATA");
  ClientDataSet2.Abre(Empresa(), historico);
  ClientDataSet3.Abre(Empresa(), historico);
  if (!dependentes) {
    for (TConjuntoDoRelatorio* c : {&ClientDataSet2, &ClientDataSet3}) {
      c->Ordena(QStringLiteral("IDFUNCIONARIO"));
      c->DefineMestre(&ClientDataSet1, {QStringLiteral("IDFUNCIONARIO")});
    }
  }
  ClientDataSet1.Primeiro();
}

void TDMRelatorios::ListaFolhaAnalitica(const QString& primeiro, const QString& ultimo, const QDate& dataInicial,
                                        const QDate& dataFinal, const QString& tipo, const QString& departamento,
                                        const QStringList& eventos, const QString& modelo) {
  for (TConjuntoDoRelatorio* c : {&ClientDataSet1, &ClientDataSet2, &ClientDataSet3, &ClientDataSet4})
    c->DefineMestre(nullptr, {});
  const bool carta = EhModelo(modelo, {"Rescisao - Carta de referencia", "Rescisao - Aviso Previo Empregador",
                                       "Rescisao - Aviso Previo Empregado"});
  const bool feriasAnual = EhModelo(modelo, {"Folha de Ferias - Listagem Anual"});
  const std::optional<QSet<QString>> nomes = m_nomesDoModelo;
  const auto abreOsLancamentos = [this, &nomes](const TSelecao& s) {
    if (!nomes) {
      Abre(ClientDataSet1, s);
      return;
    }
    ClientDataSet1.Abre(Empresa(), s.Sql(), s.Parametros(), [&nomes](const QString& coluna) {
      return nomes->contains(coluna) || kColunasDoConstrutor.contains(coluna);
    });
  };

  if (!carta) {
    const auto escolhe = [&](TSelecao& s) {
      PeriodoDosLancamentos(s, tipo, dataInicial, dataFinal);
      FiltroDeTipo(s, QStringLiteral("Movto1.TIPOMOVTO"), tipo);
      FiltroDeEventos(s, QStringLiteral("Eventos.CODIGO"), eventos);
      FaixaDeEmpregados(s, primeiro, ultimo);
      RegraDeDesligamento(s, tipo, dataInicial, dataFinal);
      FiltroDeDepartamento(s, departamento);
      if (EhFolhaAnalitica(modelo)) SemInformativos(s);
    };
    const QString colunas = QStringLiteral("SELECT Eventos.CODIGO AS \"Evento\", Eventos.DESCRICAO AS \"DescricaoEvento\", "
                                           "DEPARTAMENTOS.CODIGO AS \"Departamento\", Movto1.*, ") +
                            kColunasDoEmpregado +
                            QStringLiteral(", DEPARTAMENTOS.CODIGO AS \"DeptoCodigo\", DEPARTAMENTOS.NOME AS \"DeptoNome\", ") +
                            kColunaDaCidade + QStringLiteral(", Movto2.* FROM ");
    const QString juncoes = QStringLiteral(" LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Movto1.IDFUNCIONARIO") +
                            kJuncaoDoCargo +
                            QStringLiteral(" LEFT OUTER JOIN MOVTO2 Movto2 ON Movto2.IDFUNCIONARIO = Movto1.IDFUNCIONARIO"
                                           " AND Movto2.COMPETENCIA = Movto1.COMPETENCIA"
                                           " LEFT OUTER JOIN EVENTOS Eventos ON Eventos.IDEVENTO = Movto1.IDEVENTO") +
                            kJuncaoDoDepartamento;
    if (feriasAnual) {
      // A worker's vacations of the year, by his key: the entries are chosen
      // and ordered by their keys alone and their rows joined in that order.
      TSelecao ordem(QStringLiteral("SELECT Movto1.IDMOVTO1 AS IDORDEM FROM MOVTO1 Movto1"
                                    " LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Movto1.IDFUNCIONARIO"
                                    " LEFT OUTER JOIN EVENTOS Eventos ON Eventos.IDEVENTO = Movto1.IDEVENTO") +
                     kJuncaoDoDepartamento);
      escolhe(ordem);
      ordem << QStringLiteral(" ORDER BY F.IDFUNCIONARIO, Movto1.DATA, Eventos.TIPO DESC");
      const TSelecao s(colunas + QStringLiteral("(") + ordem.Sql() +
                           QStringLiteral(") Ordem LEFT OUTER JOIN MOVTO1 Movto1 ON Movto1.IDMOVTO1 = Ordem.IDORDEM") + juncoes,
                       ordem.Parametros());
      abreOsLancamentos(s);
    } else {
      // Read in no order and put in order here: the engine's sort carries
      // the columns of every table its rows join, some four hundred bytes an
      // entry even when it sorts by their keys alone (tens of megabytes for
      // ten thousand workers, held beside the rows read).
      const TOrdemDaFolha ordem(primeiro, ultimo);
      TSelecao s(colunas + QStringLiteral("MOVTO1 Movto1") + juncoes);
      escolhe(s);
      abreOsLancamentos(s);
      ordem.PoeNaOrdem(ClientDataSet1);
    }
    if (EhModelo(modelo, {"Recibo Ferias em Branco Com Aviso"})) PreencheFGTSDasFerias(ClientDataSet1);
  } else {
    TSelecao s(QStringLiteral("SELECT ") + kColunasDoEmpregado + QStringLiteral(", ") + kColunaDaCidade +
               QStringLiteral(" FROM TRABALHADOR F") + kJuncaoDoCargo + kJuncaoDoDepartamento);
    s.E(QStringLiteral("1 = 1"));
    FaixaDeEmpregados(s, primeiro, ultimo);
    RegraDeDesligamento(s, tipo, dataInicial, dataFinal);
    FiltroDeDepartamento(s, departamento);
    s << QStringLiteral(" ORDER BY F.IDFUNCIONARIO");
    abreOsLancamentos(s);
  }
  if (!nomes || nomes->contains(QStringLiteral("CIDADE"))) PreencheCidades(ClientDataSet1);

  {  // Vacation periods of the range.
    TSelecao s(QStringLiteral("SELECT F.CODIGO, Movto3.IDFUNCIONARIO, Movto3.DATA, Movto3.AQUISITIVO_INI, "
                              "Movto3.AQUISITIVO_FIM, Movto3.AFASTAMENTO_INI, Movto3.AFASTAMENTO_FIM, Movto3.RETORNO "
                              "FROM MOVTO3 Movto3 LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Movto3.IDFUNCIONARIO"));
    s.E(QStringLiteral("Movto3.DATA BETWEEN ? AND ?"), {dataInicial, dataFinal});
    FaixaDeEmpregados(s, primeiro, ultimo);
    s.E(QStringLiteral("Movto3.TIPOMOVTO = ?"), {TextoDoTipo(TTipoMovimento::Ferias)});
    s << QStringLiteral(" ORDER BY 1, 3");
    Abre(ClientDataSet2, s);
  }
  if (feriasAnual)
    ClientDataSet1.DefineMestre(&ClientDataSet2, {QStringLiteral("IDFUNCIONARIO")});
  else
    ClientDataSet2.DefineMestre(&ClientDataSet1, {QStringLiteral("CODIGO")});

  {  // Totals per event.
    // Summed first by the entry's event id, whose sort holds a few numbers
    // a row, and only those sums by the event's code and description: the
    // engine would otherwise sort every entry with its description.
    const bool comDepartamento = !Vazio(departamento);
    TSelecao porId(QStringLiteral("SELECT Movto1.IDEVENTO, Movto1.TIPO, ") +
                   (comDepartamento ? QStringLiteral("DEPARTAMENTOS.CODIGO") : QStringLiteral("CAST('' AS VARCHAR(5))")) +
                   QStringLiteral(" AS DEPARTAMENTO, SUM(Movto1.VALOR) AS SOMA, SUM(Movto1.BASECALC) AS BASECALC"
                                  " FROM MOVTO1 Movto1 LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Movto1.IDFUNCIONARIO"
                                  " LEFT OUTER JOIN EVENTOS Eventos ON Eventos.IDEVENTO = Movto1.IDEVENTO") +
                   (comDepartamento ? kJuncaoDoDepartamento : QString()));
    PeriodoDosLancamentos(porId, tipo, dataInicial, dataFinal);
    FiltroDeTipo(porId, QStringLiteral("Movto1.TIPOMOVTO"), tipo);
    porId.E(QStringLiteral("Movto1.VALOR <> 0"));
    FiltroDeEventos(porId, QStringLiteral("Eventos.CODIGO"), eventos);
    FaixaDeEmpregados(porId, primeiro, ultimo);
    RegraDeDesligamento(porId, tipo, dataInicial, dataFinal);
    FiltroDeDepartamento(porId, departamento);
    if (EhFolhaAnalitica(modelo)) SemInformativos(porId);
    porId << QStringLiteral(" GROUP BY Movto1.IDEVENTO, Movto1.TIPO") +
                 (comDepartamento ? QStringLiteral(", DEPARTAMENTOS.CODIGO") : QString());
    const TSelecao s(QStringLiteral("SELECT Eventos.CODIGO AS \"Evento\", Eventos.DESCRICAO, Somas.TIPO, "
                                    "Somas.DEPARTAMENTO AS \"Departamento\", SUM(Somas.SOMA) AS \"mSoma\", "
                                    "SUM(Somas.BASECALC) AS \"mBaseCalc\" FROM (") +
                         porId.Sql() +
                         QStringLiteral(") Somas LEFT OUTER JOIN EVENTOS Eventos ON Eventos.IDEVENTO = Somas.IDEVENTO"
                                        " GROUP BY Eventos.CODIGO, Eventos.DESCRICAO, Somas.TIPO, Somas.DEPARTAMENTO"
                                        " ORDER BY 2, Somas.TIPO"),
                     porId.Parametros());
    Abre(ClientDataSet3, s);
  }

  {  // The workers of the range, then only those the printout shows.
    // Ordered by their keys alone, as the entries above.
    TSelecao ordem(QStringLiteral("SELECT F.IDFUNCIONARIO AS IDORDEM FROM TRABALHADOR F"));
    FaixaDeEmpregados(ordem, primeiro, ultimo);
    ordem << QStringLiteral(" ORDER BY F.NOME, F.CODIGO");
    const TSelecao s(QStringLiteral("SELECT F.CODIGO, F.IDFUNCIONARIO, ") + ColunasDoEmpregadoDoNome() +
                         QStringLiteral(" FROM (") + ordem.Sql() +
                         QStringLiteral(") Ordem LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Ordem.IDORDEM") +
                         kJuncaoDoCargo + kJuncaoDoDepartamento,
                     ordem.Parametros());
    Abre(ClientDataSet4, s);
    QSet<QString> impressos;
    for (ClientDataSet1.Primeiro(); !ClientDataSet1.Fim(); ClientDataSet1.Proximo())
      impressos.insert(ClientDataSet1.Valor(QStringLiteral("CODIGO")).toString());
    ClientDataSet4.Primeiro();
    while (!ClientDataSet4.Fim() && !ClientDataSet4.Vazia()) {
      if (impressos.contains(ClientDataSet4.Valor(QStringLiteral("CODIGO")).toString()))
        ClientDataSet4.Proximo();
      else
        ClientDataSet4.EliminaLinhaAtual();
    }
  }
  if (carta) ClientDataSet1.DefineMestre(&ClientDataSet4, {QStringLiteral("IDFUNCIONARIO")});
  ClientDataSet4.Primeiro();
  ClientDataSet1.Primeiro();
}

void TDMRelatorios::ListaFolhaSintetica(const QString& primeiro, const QString& ultimo, const QDate& dataInicial,
                                        const QDate& dataFinal, const QString& tipo, const QString& departamento,
                                        const QString& evento) {
  const auto soma = [](const char* tipoDoLancamento, const char* nome) {
    return QStringLiteral("SUM(CASE WHEN M.TIPO = '%1' THEN M.VALOR ELSE 0 END) AS \"%2\"")
        .arg(QLatin1String(tipoDoLancamento), QLatin1String(nome));
  };
  TSelecao s(QStringLiteral("SELECT M.IDFUNCIONARIO, F.NOME, F.CODIGO, DEPARTAMENTOS.CODIGO AS \"DeptoCodigo\", "
                            "DEPARTAMENTOS.NOME AS \"DeptoNome\", MAX(M.TIPO) AS \"Tipo\", MAX(M.TIPOMOVTO) AS \"TipoMovto\", "
                            "MAX(F.ICONTRCODCARGO) AS \"Funcao\", MAX(F.ADMISSAO) AS \"Admissao\", MAX(CARGOS.CBO) AS \"CBO\", "
                            "MAX(E.CODIGO) AS \"EVENTO\", MAX(M2.FGTSNORVLR) AS \"FGTSNORVLR\", ") +
             soma("P", "mTotalProventos") + QStringLiteral(", ") + soma("S", "S") + QStringLiteral(", ") +
             soma("P", "P") + QStringLiteral(", ") + soma("D", "D") +
             QStringLiteral(" FROM MOVTO1 M LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = M.IDFUNCIONARIO") +
             kJuncaoDoCargo +
             QStringLiteral(" LEFT OUTER JOIN MOVTO2 M2 ON M2.IDFUNCIONARIO = M.IDFUNCIONARIO AND M2.COMPETENCIA = M.COMPETENCIA"
                            " LEFT OUTER JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO") +
             kJuncaoDoDepartamento);
  s.E(QStringLiteral("M.DATA BETWEEN ? AND ?"), {dataInicial, dataFinal});
  FiltroDeTipo(s, QStringLiteral("M.TIPOMOVTO"), tipo);
  s.E(QStringLiteral("M.VALOR <> 0"));
  FiltroDeEventos(s, QStringLiteral("E.CODIGO"), {evento});
  FaixaDeEmpregados(s, primeiro, ultimo);
  RegraDeDesligamento(s, tipo, dataInicial, dataFinal);
  if (tipo.trimmed() != TTipoMovimento::Rescisao) s.E(QStringLiteral("F.ADMISSAO <= ?"), {dataFinal});
  FiltroDeDepartamento(s, departamento);
  s << QStringLiteral(" GROUP BY M.IDFUNCIONARIO, F.NOME, F.CODIGO, DEPARTAMENTOS.CODIGO, DEPARTAMENTOS.NOME ORDER BY F.NOME");
  Abre(ClientDataSet1, s);
}

void TDMRelatorios::ListaFolhaContabil(const QString& primeiro, const QString& ultimo, const QDate& dataInicial,
                                       const QDate& dataFinal, const QString& tipo, const QString& departamento) {
  Q_UNUSED(departamento);
  // The net is what the period's payments pay: never the informative share
  // of a vacation the month carries (965 to 967, 977 to 979: their credits
  // and debits cancel in each month), and, over every type, never a
  // vacation's own entries, paid by its payment (type G) on the day it is
  // paid.
  const QString foraDoLiquido = QStringLiteral("E.CODIGO IN (%1, %2, %3, %4, %5, %6)")
                                    .arg(EventoDoSistema::kFeriasNoMes)
                                    .arg(EventoDoSistema::kTercoDeFeriasNoMes)
                                    .arg(EventoDoSistema::kDescontoDeFeriasNoMes)
                                    .arg(EventoDoSistema::kAbonoNoMes)
                                    .arg(EventoDoSistema::kTercoDoAbonoNoMes)
                                    .arg(EventoDoSistema::kDescontoDoAbonoNoMes) +
                                (tipo.trimmed().isEmpty() ? QStringLiteral(" OR M.TIPOMOVTO = ?") : QString());
  QVariantList doSelect;
  for (TTipoMovimento t : {TTipoMovimento::Normal, TTipoMovimento::Ferias, TTipoMovimento::DecimoTerceiro,
                           TTipoMovimento::Rescisao, TTipoMovimento::ProLabore, TTipoMovimento::Prestadores})
    doSelect << TextoDoTipo(t);
  if (tipo.trimmed().isEmpty()) doSelect << TextoDoTipo(TTipoMovimento::Ferias);
  TSelecao s(QStringLiteral(
      "SELECT M.IDEVENTO, M.TIPOMOVTO, "
      "TRIM(CASE M.TIPOMOVTO WHEN ? THEN 'Normal' WHEN ? THEN 'Ferias' WHEN ? THEN 'Decimo' "
      "WHEN ? THEN 'Rescisao' WHEN ? THEN 'Pro Labore' WHEN ? THEN 'Prestadores' ELSE '' END) AS \"mTipoMovto\", "
      "CASE M.TIPO WHEN 'D' THEN '3. Descontos' WHEN 'S' THEN '1. Salario' WHEN 'P' THEN '2. Proventos' ELSE '' END AS \"mTipo\", "
      "CASE WHEN M.TIPO = 'D' THEN 'Descontos' WHEN M.TIPO IN ('P', 'S') THEN 'Proventos' ELSE '' END AS \"mTipo2\", "
      "MAX(E.DESCRICAO) AS \"DescricaoEvento\", E.TIPO, MAX(E.CODIGO) AS \"Evento\", DEPARTAMENTOS.CODIGO AS \"Departamento\", "
      "SUM(CASE WHEN M.TIPO = 'D' THEN -M.VALOR ELSE M.VALOR END) AS \"mSoma\", "
      "SUM(CASE WHEN M.TIPO = 'D' THEN -M.BASECALC ELSE M.BASECALC END) AS \"mBaseCalc\", "
      "SUM(CASE WHEN ") + foraDoLiquido + QStringLiteral(" THEN 0 WHEN M.TIPO = 'D' THEN -M.VALOR "
      "WHEN M.TIPO IN ('S', 'P') THEN M.VALOR ELSE 0 END) AS \"mLiquido\" "
      "FROM MOVTO1 M LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = M.IDFUNCIONARIO "
      "LEFT OUTER JOIN MOVTO2 M2 ON M2.IDFUNCIONARIO = M.IDFUNCIONARIO AND M2.COMPETENCIA = M.COMPETENCIA "
      "LEFT OUTER JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO") +
                 kJuncaoDoDepartamento,
             doSelect);
  s.E(QStringLiteral("M.DATA BETWEEN ? AND ?"), {dataInicial, dataFinal});
  FiltroDeTipo(s, QStringLiteral("M.TIPOMOVTO"), tipo);
  FaixaDeEmpregados(s, primeiro, ultimo);
  s.E(QStringLiteral("M.VALOR <> 0"));
  RegraDeDesligamento(s, tipo, dataInicial, dataFinal);
  if (tipo.trimmed() != TTipoMovimento::Rescisao) s.E(QStringLiteral("F.ADMISSAO <= ?"), {dataFinal});
  s << QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 7, 9 ORDER BY 6, 4");
  Abre(ClientDataSet1, s);
}

void TDMRelatorios::ListaGuiaGPS(const QString& competencia, const QString& numeroGPS) {
  ClientDataSet1.Abre(Empresa(),
                      QStringLiteral("SELECT * FROM MOVTOGPS WHERE COMPETENCIA = CAST(? AS VARCHAR(100)) "
                                     "AND NUMERODAGPS = CAST(? AS VARCHAR(100))"),
                      {competencia, numeroGPS});
}
