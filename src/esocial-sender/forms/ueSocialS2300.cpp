#include "esocial-sender/forms/ueSocialS2300.h"

#include "esocial-sender/forms/PaginasDoEnvio.h"

namespace {

std::vector<TPaginaDoEnvio> Paginas() {
  QStringList identificacao{"TSVCADINI", "NMTRAB", "SEXO", "RACACOR", "ESTCIV", "GRAUINSTR", "NMSOC"};
  identificacao += ColunasDoEstrangeiroEDeficiencia(false);
  identificacao << "ESOCIALSTATUS" << "TRABIMIG_TMPRESID" << "TRABIMIG_CONDING" << "TSVMATRICULA";
  const QStringList contrato{"TSVCODCATEG", "TSVREMUNERACAOVRSALFX", "TSVREMUNERACAOUNDSALFIXO",
                             "TSVREMUNERACAODSCSALVAR", "TSVNMCARGO", "TSVCBOCARGO"};
  const QStringList trabalho{"TSVNATATIVIDADE", "TSVOPCFGTS", "TSVDTOPCFGTS", "TSVDTINICIO",
                             "INFCOMPLLOCTRABGERALTPINSC", "INFCOMPLLOCTRABGERALNRINSC",
                             "INFCOMPLLOCTRABGERALDESCCOMP"};
  const QStringList outros{"TSVTRABCEDIDOCATEGORIG", "TSVTRABCEDIDOCNPJTRABCEDNT", "TSVTRABCEDIDOMATRICCED",
                           "TSVTRABCEDIDOTADMCED",   "TSVTRABCEDIDOINFONUS",       "TSVTRABCEDIDOTPREGPREV",
                           "TSVTRABCEDIDOTPREGTRAB", "AFASTAMENTODTINIAFAST",      "AFASTAMENTOCODMOTAFAST",
                           "TERMINODTTERM"};
  // The union leader's and the elected official's groups, as the worker's
  // register types them.
  QStringList dirigente = ComPrefixo("TSVDIRSIND", {"CATEGORIG", "CNPJORIG", "DTADMORIG", "MATRICORIG", "TPREGTRAB",
                                                    "TPREGPREV"});
  dirigente += ComPrefixo("TSVMANDELET", {"CATEGORIG", "CNPJORIG", "MATRICORIG", "DTEXERCORIG", "INDREMUNCARGO",
                                          "TPREGTRAB", "TPREGPREV"});
  const QStringList participante{"NMRAZAO", "DSCLOGRAD", "NRLOGRAD", "BAIRRO", "CEP", "CODMUNIC", "UF"};
  QStringList estagio{"ESTAGNATESTAGIO", "ESTAGAREAATUACAO", "ESTAGNRAPOL",  "ESTAGNIVESTAGIO",
                      "ESTAGDTPREVTERM", "ESTAGVLRBOLSA"};
  estagio << "ESTAGINSTENSINOCNPJINSTENSINO";
  estagio += ComPrefixo("ESTAGINSTENSINO", participante);
  estagio << "ESTAGAGEINTEGRACAOCNPJAGNTINTEG";
  estagio += ComPrefixo("ESTAGAGEINTEGRACAO", participante);
  estagio << "ESTAGSUPERVISORCPFSUPERVISOR" << "ESTAGSUPERVISORNMSUPERV";
  return {{QStringLiteral("Identificação"), QStringLiteral("TabSheetIdentificacao"), identificacao},
          PaginaDeNascimento(),
          PaginaDeEndereco(),
          PaginaDeDocumentos(),
          {QStringLiteral("Infor.Contrato"), QStringLiteral("TabSheetContrato"), contrato},
          {QStringLiteral("Trabalho"), QStringLiteral("TabSheetTrabalho"), trabalho},
          {QStringLiteral("Dirigente e Mandato"), QStringLiteral("TabSheetDirigenteEMandato"), dirigente},
          {QStringLiteral("Outros Dados"), QStringLiteral("TabSheetOutrosDados"), outros},
          {QStringLiteral("Estágio"), QStringLiteral("TabSheetEstagio"), estagio}};
}

}  // namespace

TeSocialS2300::TeSocialS2300(QWidget* parent)
    : TFormTrabalhadorDoEnvio(TTabelaDoESocial::S2300, QStringLiteral("S-2300"),
                              QStringLiteral("S2300 Trablhadores Sem Vínculo"), QStringLiteral("TERMINODTTERM"), {},
                              Paginas(), parent) {
  setObjectName(QStringLiteral("TeSocialS2300"));
}
