// The GRRF file: the FGTS due on a worker's termination. Records 00 and 10
// say what the SEFIP says of the responsible and the company; one record 40
// per worker of the competence carries the termination. Checked first, as
// the SEFIP is: a worker without termination date is refused, not sent blank.
#include "reports/ArquivoGRRF.h"

#include "database/Conexao.h"
#include "database/EventosDoSistema.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Numeros.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"
#include "payroll/DadosDoMovimento.h"
#include "registers/CadFuncionarios.h"
#include "registers/TipoMovimento.h"
#include "registers/ValoresDaLinha.h"
#include "reports/ArquivoSEFIP.h"
#include "reports/ConferenciaDeIdentificadores.h"
#include "reports/IdentificacaoNosArquivosLegais.h"
#include "reports/uDMRelatorios.h"

// The widths of this record add up to 360 characters including the one-character FIMLINHA, and so
// do those of records 10, 40 and 90. A change to one width must be balanced in the same record,
// for instance in BRANCOS, or its lines will differ in length from the others.
TTabelaDoRegistro RegistroGRRF00() {
  return RegistroComColunas("TabelaGRRFCabecalho",
                {{"TIPOREGIST", 2}, {"BRANCO", 51},     {"TIPOREMESS", 1}, {"TIPOINSCRI", 1}, {"INSCRESPON", 14},
                 {"RESPONSAVE", 30}, {"PESSOACONT", 20}, {"ENDERECO", 50},  {"BAIRRO", 20},    {"CEP", 8},
                 {"CIDADE", 20},     {"UF", 2},          {"TELEFONE", 12},  {"EMAIL", 60},     {"DATA_RECOL", 8},
                 {"BRANCOS", 60},    {"FIMLINHA", 1}});
}

// TPINSCEMPR and INSCREMPRE are read back from this record when the workers are written, so their
// names and widths must agree with the fields of record 40.
TTabelaDoRegistro RegistroGRRF10() {
  return RegistroComColunas("TabelaGRRFIndentEmpresa",
                {{"TIPOREGIST", 2}, {"TPINSCEMPR", 1}, {"INSCREMPRE", 14}, {"ZEROS", 36}, {"RAZ_SOCIAL", 40},
                 {"ENDERECO", 50},  {"BAIRRO", 20},    {"CEP", 8},         {"CIDADE", 20}, {"UF", 2},
                 {"TELEFONE", 12},  {"CNAE", 7},       {"SIMPLES", 1},     {"FPAS", 3},    {"BRANCOS", 143},
                 {"FIMLINHA", 1}});
}

// Field order is position in the line: INSCREMPRE starts at column 4, after a two-character type
// and a one-character registration kind. Inserting a field shifts everything that follows it.
TTabelaDoRegistro RegistroGRRF40() {
  return RegistroComColunas("TabelaGRRF40",
                {{"TIPOREGIST", 2},           {"TIPOINSCRI", 1},          {"INSCREMPRE", 14},
                 {"TPTOMAOBRA", 1},           {"TOMAOBRA", 14},           {"PISPASEPCI", 11},
                 {"DATAADMISS", 8},           {"CATTRABALH", 2},          {"NOMETRABAL", 70},
                 {"NUMCTPS", 7},              {"SERIECTPS", 5},           {"SEXO", 1},
                 {"GRAUINSTRUC", 2},          {"DATANASCIM", 8},          {"CARGASEMANAL", 2},
                 {"CBO", 6},                  {"DATAOPCAOFGTS", 8},       {"CODMOVIMENTACAO", 2},
                 {"DATAMOVIMENTACAO", 8},     {"CODSAQUE", 3},            {"AVISOPREVIO", 1},
                 {"DATAINICIOAVISO", 8},      {"REPOSICAOVAGA", 1},       {"DATAHOMOLOGDISSIDIO", 8},
                 {"VALORDISSIDIO", 15},       {"REMUNERMESANT", 15},      {"REMUNERMESRESCISAO", 15},
                 {"AVISOPREVINDENIZADO", 15}, {"INDICAPENSAOALIMENT", 1}, {"PERCENTPENSAOALINT", 5},
                 {"VALORPENSAOALINT", 15},    {"CPF", 11},                {"BANCOCTATRABALH", 3},
                 {"AGENCIACTATRABAL", 4},     {"NUMCTATRABAL", 13},       {"SALDOFINSRESCISORIOS", 15},
                 {"BRANCOS", 39},             {"FIMLINHA", 1}});
}

// Closes the file: 2 + 51 + 306 + 1 gives the same 360 characters as the other records.
TTabelaDoRegistro RegistroGRRF90() {
  return RegistroComColunas("TabelaGRRFFinalizador", {{"TIPOREGIST", 2}, {"MARCAFIM", 51}, {"BRANCOS", 306}, {"FIMLINHA", 1}});
}

// Adds up the indemnified notice and the 13th it generates, taken from termination movements dated
// within the period, as one total over the selected worker codes. The codes are compared as
// trimmed text, so "10" falls between "1" and "2". dataFinal is bound twice: as the end of the
// period and as the latest admission date.
Moeda TDMRelatorios::AvisoPrevioGRRF(const QString& primeiro, const QString& ultimo, const QDate& dataInicial,
                                     const QDate& dataFinal) {
  const QVariant soma = DMDaEmpresa().ConnectionDaEmpresa().Valor(
      QStringLiteral("SELECT SUM(M.VALOR) FROM MOVTO1 M JOIN TRABALHADOR F ON F.IDFUNCIONARIO = M.IDFUNCIONARIO"
                     " WHERE M.IDEVENTO IN (?, ?) AND M.TIPOMOVTO = ? AND M.DATA BETWEEN ? AND ? AND F.ADMISSAO <= ?"
                     " AND TRIM(F.CODIGO) BETWEEN CAST(? AS VARCHAR(100)) AND CAST(? AS VARCHAR(100))"),
      {IdDoEvento(QString::number(EventoDoSistema::kAvisoPrevioIndenizado)),
       IdDoEvento(QString::number(EventoDoSistema::k13Indenizado)), TextoDoTipo(TTipoMovimento::Rescisao),
       dataInicial, dataFinal, dataFinal, primeiro.trimmed(), ultimo.trimmed()});
  // SUM over no rows is null, which becomes a zero amount here.
  return soma.isNull() ? Moeda() : ValorEmMoeda(soma);
}

// Fills ClientDataSet1, which GeraArquivoGRRF then reads, so this has to run first. The inner join
// leaves out workers with no MOVTO2 row in the competence, while the outer joins keep those
// without a position or department. No condition on the termination date is applied: a worker
// lacking one is loaded and then stopped by the checks. The order by name becomes the order of the
// records 40.
void TDMRelatorios::AbreFuncionariosGRRF(const QString& competencia, const QString& primeiro, const QDate& dataInicial,
                                         const QDate& dataFinal, const QString& ultimo) {
  // The rows are chosen by competence and not by a start date, so this argument has no effect.
  Q_UNUSED(dataInicial);
  ClientDataSet1.Abre(
      DMDaEmpresa().ConnectionDaEmpresa(),
      QStringLiteral(
          "SELECT DEPARTAMENTOS.CODIGO AS \"Departamento\", DEPARTAMENTOS.TIPOIDENTIFICACAO, DEPARTAMENTOS.CEI_CNPJ,"
          " F.CODIGO, F.NOME, F.NISTRAB, F.ADMISSAO, F.CATNOFGTS, F.DOCUMENTOS_CTPS_NRCTPS,"
          " F.DOCUMENTOS_CTPS_SERIECTPS, F.SEXO, F.GRAUINSTR, F.NASCIMENTO_DTNASCTO, F.ICONTRHORCONTRATUALQTDHRSSEM,"
          " CARGOS.CBO, F.CELETISTDTOPCFGTS, F.DESLIGAMENTODTDESLIG, F.CPFTRAB, F.BANCO, F.AGENCIA, F.CONTA,"
          " F.SEFIP_CODMOTAFAST, F.FGTSCODSAQUE, F.TIPOAVISO, F.AVISPREVIO, F.PENSAALIM, F.VALORPENSAALIM,"
          " F.FGTSSALDO, F.CARGAHORA, M2.FGTSRESCBAS, M2.FGTSNORBAS, M2.FGTSNORTAX, M2.FGTSNORVLR, M2.FGTSFERBAS, M2.FGTSFERTAX, M2.FGTSFERVLR,"
          " M2.FGTS13SBAS, M2.FGTS13STAX, M2.FGTS13SVLR, M2.FGTS13SIDENBAS, M2.FGTS13SIDENTAX, M2.FGTS13SIDENVLR"
          " FROM TRABALHADOR F JOIN MOVTO2 M2 ON M2.IDFUNCIONARIO = F.IDFUNCIONARIO"
          " LEFT OUTER JOIN CARGOS ON F.ICONTRCODCARGO = CARGOS.CODIGO"
          " LEFT OUTER JOIN DEPARTAMENTOS ON F.IDDEPARTAMENTO = DEPARTAMENTOS.IDDEPARTAMENTO"
          " WHERE M2.COMPETENCIA = CAST(? AS VARCHAR(8)) AND F.ADMISSAO <= ?"
          " AND TRIM(F.CODIGO) BETWEEN CAST(? AS VARCHAR(100)) AND CAST(? AS VARCHAR(100)) ORDER BY F.NOME"),
      {competencia, dataFinal, primeiro.trimmed(), ultimo.trimmed()});
}

// Goes through ClientDataSet1 twice: first to check every worker, then to fill the records.
// Nothing is written unless all checks pass, so one incomplete worker stops the whole file. The
// result tells apart refused data, an empty selection, a failed write and a written file.
TResultadoDoArquivoLegal TDMRelatorios::GeraArquivoGRRF(const TDadosDaGRRF& dados) {
  // Cleared before anything can return, so that a refused or empty run does not leave the path and
  // line count of an earlier file.
  ArquivoGRRF.clear();
  LinhasDaGRRF = 0;
  // Collects the problems of the company, the responsible and all the workers, so that the user
  // sees them together instead of one per attempt.
  TConferenciaDeIdentificadores c;
  ConfereEmpresaEResponsavel(c);
  TConjuntoDoRelatorio& f = ClientDataSet1;
  for (f.Primeiro(); !f.Fim(); f.Proximo()) {
    // Code and name identify the worker in each message of the list.
    const QString quem = NomeDoFuncionarioNaConferencia(TextoDaLinha(f, "CODIGO").trimmed(), TextoDaLinha(f, "NOME").trimmed());
    ConfereTrabalhadorDoFGTS(c, quem, f);
    c.Data(quem, QStringLiteral("data de desligamento"), DataDaLinha(f, "DESLIGAMENTODTDESLIG"));
    if (TextoDaLinha(f, "SEFIP_CODMOTAFAST").trimmed().isEmpty()) c.Vazio(quem, QStringLiteral("código de movimentação"));
    // Zero or negative hours count as missing, since CARGASEMANAL is filled from this same
    // function below.
    if (HorasSemanaisDoContrato(f) <= 0) c.Vazio(quem, QStringLiteral("número de horas semanais"));
    const QString aviso = TextoDaLinha(f, "TIPOAVISO").trimmed();
    // Only notice types 1 and 2 require the notice date; with any other type an empty date raises
    // no problem.
    if (aviso == QLatin1String("1") || aviso == QLatin1String("2"))
      c.Data(quem, QStringLiteral("data do aviso prévio"), DataDaLinha(f, "AVISPREVIO"));
    // The department's registration is checked only when it will be written as the TOMAOBRA of
    // record 40.
    if (dados.Tomador)
      c.Inscricao(QStringLiteral("departamento ") + TextoDaLinha(f, "Departamento").trimmed(), QStringLiteral("CEI/CNPJ"),
                  TextoDaLinha(f, "TIPOIDENTIFICACAO").trimmed(), TextoDaLinha(f, "CEI_CNPJ").trimmed());
  }
  // Comes before the test for an empty selection, so problems with the company or the responsible
  // refuse the file even when there are no workers.
  if (!c.MostraProblemas(QStringLiteral("Arquivo GRRF não gerado"))) return TResultadoDoArquivoLegal::Recusado;
  // A file of the company alone would be taken as the worker's collection.
  if (f.Vazia()) {
    AvisoAoUsuario(QStringLiteral("Não há registros para executar!"));
    return TResultadoDoArquivoLegal::Vazio;
  }

  // The record tables are members and outlive the call; without emptying them, a second run would
  // add its records to those of the first.
  for (TTabelaDoRegistro* t : {&TabelaGRRFCabecalho, &TabelaGRRFIndentEmpresa, &TabelaGRRF40, &TabelaGRRFFinalizador})
    t->Esvazia();
  TTabelaDoRegistro& t0 = TabelaGRRFCabecalho;
  t0.Acrescenta();
  t0.Define(QStringLiteral("TIPOREGIST"), QStringLiteral("00"));
  t0.Define(QStringLiteral("TIPOREMESS"), QStringLiteral("2"));
  DefineResponsavelNoRegistro(t0);
  t0.Define(QStringLiteral("DATA_RECOL"), DataDoRegistro(dados.DataRecolhimentoFGTS));
  t0.Define(QStringLiteral("FIMLINHA"), QStringLiteral("*"));

  // Must be filled before the workers, because every record 40 copies the company's registration
  // from it.
  TTabelaDoRegistro& t1 = TabelaGRRFIndentEmpresa;
  t1.Acrescenta();
  t1.Define(QStringLiteral("TIPOREGIST"), QStringLiteral("10"));
  DefineEmpresaNoRegistro(t1);
  t1.Define(QStringLiteral("ZEROS"), ZerosDoCampo(36));
  t1.Define(QStringLiteral("FIMLINHA"), QStringLiteral("*"));

  TTabelaDoRegistro& t4 = TabelaGRRF40;
  // The checking pass left the cursor at the end, so this one starts again from the first row.
  // Each row of the query adds one record 40.
  for (f.Primeiro(); !f.Fim(); f.Proximo()) {
    t4.Acrescenta();
    t4.Define(QStringLiteral("TIPOREGIST"), QStringLiteral("40"));
    // Copied from record 10 rather than worked out again, so that both records carry the same
    // company registration.
    t4.Define(QStringLiteral("TIPOINSCRI"), t1.Texto(QStringLiteral("TPINSCEMPR")));
    t4.Define(QStringLiteral("INSCREMPRE"), t1.Texto(QStringLiteral("INSCREMPRE")));
    // With Tomador the worker's department is named as the place of work; otherwise the kind is
    // "0" and the number is 14 zeros, the full width of TOMAOBRA.
    if (dados.Tomador) {
      t4.Define(QStringLiteral("TPTOMAOBRA"), TipoDeInscricao(TextoDaLinha(f, "TIPOIDENTIFICACAO").trimmed()));
      DefineInscricao(t4, QStringLiteral("TOMAOBRA"), TextoDaLinha(f, "CEI_CNPJ").trimmed());
    } else {
      t4.Define(QStringLiteral("TPTOMAOBRA"), QStringLiteral("0"));
      t4.Define(QStringLiteral("TOMAOBRA"), ZerosDoCampo(14));
    }
    t4.Define(QStringLiteral("PISPASEPCI"), NumeroDeDigitos(TextoDaLinha(f, "NISTRAB").trimmed(), QStringLiteral("./-"), 11));
    t4.Define(QStringLiteral("DATAADMISS"), DataDoRegistro(DataDaLinha(f, "ADMISSAO")));
    t4.Define(QStringLiteral("CATTRABALH"), TextoDaLinha(f, "CATNOFGTS").trimmed());
    t4.Define(QStringLiteral("NOMETRABAL"), TextoDaLinha(f, "NOME").trimmed());
    t4.Define(QStringLiteral("NUMCTPS"), NumeroDeDigitos(TextoDaLinha(f, "DOCUMENTOS_CTPS_NRCTPS").trimmed(), QStringLiteral("./-"), 7));
    t4.Define(QStringLiteral("SERIECTPS"),
              NumeroDeDigitos(TextoDaLinha(f, "DOCUMENTOS_CTPS_SERIECTPS").trimmed(), QStringLiteral("./-"), 5));
    // The two lists are matched by position: M becomes 1 and F becomes 2.
    t4.Define(QStringLiteral("SEXO"), TraduzCodigo(TextoDaLinha(f, "SEXO").trimmed(), {QStringLiteral("M"), QStringLiteral("F")},
                                                   {QStringLiteral("1"), QStringLiteral("2")}));
    t4.Define(QStringLiteral("GRAUINSTRUC"), TClssCadFuncionarios::GrauInstrucaoGRRF(TextoDaLinha(f, "GRAUINSTR").trimmed()));
    t4.Define(QStringLiteral("DATANASCIM"), DataDoRegistro(DataDaLinha(f, "NASCIMENTO_DTNASCTO")));
    t4.Define(QStringLiteral("CARGASEMANAL"), StrZero(HorasSemanaisDoContrato(f), 2));
    t4.Define(QStringLiteral("CBO"), CBONoRegistro(TextoDaLinha(f, "CBO").trimmed(), 6));
    t4.Define(QStringLiteral("DATAOPCAOFGTS"), DataDoRegistro(DataDaLinha(f, "CELETISTDTOPCFGTS")));
    t4.Define(QStringLiteral("CODMOVIMENTACAO"), TextoDaLinha(f, "SEFIP_CODMOTAFAST").trimmed());
    t4.Define(QStringLiteral("DATAMOVIMENTACAO"), DataDoRegistro(DataDaLinha(f, "DESLIGAMENTODTDESLIG")));
    t4.Define(QStringLiteral("CODSAQUE"), TextoDaLinha(f, "FGTSCODSAQUE").trimmed());
    // Read again because the value of the first pass was local to that loop; it also decides the
    // indemnified notice amount further down.
    const QString aviso = TextoDaLinha(f, "TIPOAVISO").trimmed();
    t4.Define(QStringLiteral("AVISOPREVIO"), aviso);
    // Worked and indemnified notices both start on the notice's date.
    if (DataPreenchida(DataDaLinha(f, "AVISPREVIO")))
      t4.Define(QStringLiteral("DATAINICIOAVISO"), DataDoRegistro(DataDaLinha(f, "AVISPREVIO")));
    t4.Define(QStringLiteral("REPOSICAOVAGA"), QStringLiteral("S"));
    t4.Define(QStringLiteral("DATAHOMOLOGDISSIDIO"), ZerosDoCampo(8));
    // These two amounts are not calculated here and go out as zeros over their full width of 15.
    for (const char* z : {"VALORDISSIDIO", "REMUNERMESANT"}) t4.Define(QString::fromLatin1(z), ZerosDoCampo(15));
    // As the GRRF manual has it: the dismissal month's pay the FGTS is due
    // on is the salary balance and the proportional 13th; the indemnified
    // notice and the 13th it adds have their own field below.
    t4.Define(QStringLiteral("REMUNERMESRESCISAO"),
              Dinheiro(MoedaDaLinha(f, "FGTSRESCBAS") + MoedaDaLinha(f, "FGTS13SBAS")));
    // Only type 2 takes the amount the caller passed in dados; any other type writes 15 zeros.
    t4.Define(QStringLiteral("AVISOPREVINDENIZADO"),
              aviso == QLatin1String("2") ? Dinheiro(dados.AvisoPrevio) : ZerosDoCampo(15));
    const double pensao = Valor(TextoDaLinha(f, "PENSAALIM").trimmed());
    const Moeda valorPensao = MoedaDaLinha(f, "VALORPENSAALIM");
    // A fixed amount takes precedence over a percentage: with both filled the indicator is V, with
    // only a percentage it is P, and with neither it is N.
    t4.Define(QStringLiteral("INDICAPENSAOALIMENT"), valorPensao > Moeda() ? QStringLiteral("V")
                                                     : pensao > 0       ? QStringLiteral("P")
                                                                        : QStringLiteral("N"));
    // Two decimals are implied: 12.5 percent becomes 1250 and is written as 01250 in the five
    // positions.
    t4.Define(QStringLiteral("PERCENTPENSAOALINT"), StrZero(ParteInteira(pensao * 100), 5));
    t4.Define(QStringLiteral("VALORPENSAOALINT"), Dinheiro(valorPensao));
    t4.Define(QStringLiteral("CPF"), NumeroDeDigitos(TextoDaLinha(f, "CPFTRAB").trimmed(), QStringLiteral("./-"), 11));
    t4.Define(QStringLiteral("BANCOCTATRABALH"), ContaBancariaNoRegistro(TextoDaLinha(f, "BANCO").trimmed(), 3));
    t4.Define(QStringLiteral("AGENCIACTATRABAL"), ContaBancariaNoRegistro(TextoDaLinha(f, "AGENCIA").trimmed(), 4));
    t4.Define(QStringLiteral("NUMCTATRABAL"), ContaBancariaNoRegistro(TextoDaLinha(f, "CONTA").trimmed(), 13));
    t4.Define(QStringLiteral("SALDOFINSRESCISORIOS"), Dinheiro(MoedaDaLinha(f, "FGTSSALDO")));
    t4.Define(QStringLiteral("FIMLINHA"), QStringLiteral("*"));
  }
  // Puts the cursor back on the first worker, so that whoever uses the dataset next does not find
  // it at the end.
  f.Primeiro();

  TTabelaDoRegistro& t9 = TabelaGRRFFinalizador;
  t9.Acrescenta();
  t9.Define(QStringLiteral("TIPOREGIST"), QStringLiteral("90"));
  // Exactly as many nines as MARCAFIM is wide; a change of that width has to be made here too.
  t9.Define(QStringLiteral("MARCAFIM"), Replicate(QStringLiteral("9"), 51));
  t9.Define(QStringLiteral("FIMLINHA"), QStringLiteral("*"));

  QStringList linhas;
  // The order of this list is the order of the file: responsible, company, workers, end mark.
  for (const TTabelaDoRegistro* t : {&t0, &t1, &t4, &t9}) GeraLinhasDoRegistro(*t, linhas);
  ArquivoGRRF = GravaArquivoLegal(linhas, kPastaSefipEGRRF, QStringLiteral("GRRF.RE"));
  // An empty path is the sign that the file could not be written, and the line count is then still
  // zero.
  if (ArquivoGRRF.isEmpty()) return TResultadoDoArquivoLegal::Falhou;
  // Counts every record and not only the workers: three workers give six, with the 00, the 10 and
  // the 90.
  LinhasDaGRRF = linhas.size();
  return TResultadoDoArquivoLegal::Gravado;
}
