#include "esocial-sender/forms/ueSocialS2200.h"

#include "esocial-sender/forms/PaginasDoEnvio.h"

namespace {

QStringList Numeradas(const QString& modelo, int ate) {
  QStringList campos;
  for (int n = 1; n <= ate; ++n) campos << modelo.arg(n, 2, 10, QLatin1Char('0'));
  return campos;
}

std::vector<TPaginaDoEnvio> Paginas() {
  QStringList identificacao{"MATRICULA", "TPREGTRAB", "TPREGPREV", "NRRECINFPRELIM", "CADINI", "NMTRAB",
                            "SEXO",      "RACACOR",   "ESTCIV",    "GRAUINSTR",      "INDPRIEMPR", "NMSOC"};
  identificacao += ColunasDoEstrangeiroEDeficiencia(true);
  identificacao << "APOSENTADORIA_TRABAPOSENT" << "ESOCIALSTATUS" << "TRABIMIG_TMPRESID" << "TRABIMIG_CONDING";
  const QStringList contrato{"ICONTRNMCARGO",          "ICONTRCODCARGO",         "ICONTRCBOCARGO",
                             "ICONTRCODCATEG",         "ICONTRREMUNERACAOVRSALFX", "ICONTRREMUNERACAOUNDSALFIXO",
                             "ICONTRREMUNERACAODSCSALVAR", "ICONTRDURACAOTPCONTR", "ICONTRDURACAODTTERM",
                             "ICONTRDURACAOCLAUASSEC", "ICONTRDURACAOOBJDET",    "ICONTRLOCTRABGERALTPINSC",
                             "ICONTRLOCTRABGERALNRINSC", "ICONTRLOCTRABGERALDESCCOMP"};
  const QStringList celetista{"CELETISTTPADMISSAO",        "CELETISTINDADMISSAO",       "CELETISTTPREGJOR",
                              "CELETISTNATATIVIDADE",      "CELETISTDTBASE",            "CELETISTCNPJSINDCATEGPROF",
                              "CELETISTOPCFGTS",           "CELETISTDTOPCFGTS",         "CELETISTTRABTEMPHIPLEG",
                              "CELETISTTRABTEMPJUSTCONTR", "CELETISTTRABTEMPTPINCLCONTR", "CELETISTTOMSERVTPINSC",
                              "CELETISTTOMSERVNRINSC",     "CELETISTTOMSERVESTABVINCTPINSC",
                              "CELETISTTOMSERVESTABVINCNRINSC", "CELETISTTRABSUBSTITCPFTRABSUBST", "CELETISTDTADM"};
  QStringList horarios{"ICONTRHORCONTRATUALQTDHRSSEM", "ICONTRHORCONTRATUALTPJORNADA", "ICONTRHORCONTRATUALHORNOTURNO",
                       "ICONTRHORCONTRATUALDSCTPJORN", "ICONTRHORCONTRATUALTMPPARC", "ICONTRHORCONTRATUALDSCJORN"};
  for (int n = 1; n <= 7; ++n)
    horarios << QStringLiteral("ICONTRHORARIO%1DIA").arg(n, 2, 10, QLatin1Char('0'))
             << QStringLiteral("ICONTRHORARIO%1CODHORCONTRAT").arg(n, 2, 10, QLatin1Char('0'));
  QStringList outros = Numeradas(QStringLiteral("ICONTRFILISINDIC%1CNPJSINDTRAB"), 3);
  outros << "ICONTRALVARAJUDICIALNRPROCJUD";
  outros += Numeradas(QStringLiteral("ICONTROBSERVACOES%1OBSERVACAO"), 5);
  outros << "SUCESSAOVINCTPINSCANT" << "SUCESSAOVINCCNPJEMPREGANT" << "SUCESSAOVINCMATRICANT"
         << "SUCESSAOVINCDTTRANSF" << "SUCESSAOVINCOBSERVACAO" << "TRANSFDOMESTCPFSUBSTITUIDO"
         << "TRANSFDOMESTMATRICANT" << "TRANSFDOMESTDTTRANSF" << "AFASTAMENTODTINIAFAST" << "AFASTAMENTOCODMOTAFAST"
         << "DESLIGAMENTODTDESLIG";
  return {{QStringLiteral("Identificação"), QStringLiteral("TabSheetIdentificacao"), identificacao},
          PaginaDeNascimento(),
          PaginaDeEndereco(),
          PaginaDeDocumentos(),
          {QStringLiteral("Infor.Contrato"), QStringLiteral("TabSheetContrato"), contrato},
          {QStringLiteral("Celetista"), QStringLiteral("TabSheetCeletista"), celetista},
          {QStringLiteral("Horários"), QStringLiteral("TabSheetHorarios"), horarios},
          {QStringLiteral("Outros Dados"), QStringLiteral("TabSheetOutrosDados"), outros}};
}

}  // namespace

TeSocialS2200::TeSocialS2200(QWidget* parent)
    : TFormTrabalhadorDoEnvio(TTabelaDoESocial::S2200, QStringLiteral("S-2200"), QStringLiteral("S2200 Funcionários"),
                              QStringLiteral("DESLIGAMENTODTDESLIG"),
                              {{QStringLiteral("MATRICULA"), QStringLiteral("Matricula")},
                               {QStringLiteral("ICONTRCODFUNCAO"), QStringLiteral("Funcao")}},
                              Paginas(), parent) {
  setObjectName(QStringLiteral("TeSocialS2200"));
}
