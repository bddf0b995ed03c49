#include "esocial-sender/forms/PaginasDoEnvio.h"

#include <QHash>

QStringList ComPrefixo(const QString& prefixo, const QStringList& sufixos) {
  QStringList campos;
  for (const QString& s : sufixos) campos << prefixo + s;
  return campos;
}

QStringList ColunasDoEstrangeiroEDeficiencia(bool comCota) {
  QStringList campos = ComPrefixo("TRABESTRANGEIR_", {"DTCHEGADA", "CLASSTRABESTRANG", "CASADOBR", "FILHOSBR"});
  campos += ComPrefixo("INFODEFICIENCIA_", {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL", "DEFINTELECTUAL",
                                            "REABREADAP"});
  if (comCota) campos << QStringLiteral("INFODEFICIENCIA_INFOCOTA");
  campos << QStringLiteral("INFODEFICIENCIA_OBSERVACAO");
  return campos;
}

TPaginaDoEnvio PaginaDeNascimento() {
  return {QStringLiteral("Nascimento"), QStringLiteral("TabSheetNascimento"),
          ComPrefixo("NASCIMENTO_", {"DTNASCTO", "NMPAI", "NMMAE", "CODMUNIC", "UF", "PAISNASCTO", "PAISNAC"})};
}

TPaginaDoEnvio PaginaDeEndereco() {
  QStringList campos =
      ComPrefixo("ENDERECO_BRASIL_", {"TPLOGRAD", "DSCLOGRAD", "NRLOGRAD", "COMPLEMENTO", "BAIRRO", "CEP", "CODMUNIC",
                                      "UF"});
  campos += ComPrefixo("ENDERECO_EXTERIOR_",
                       {"PAISRESID", "DSCLOGRAD", "NRLOGRAD", "COMPLEMENTO", "BAIRRO", "NMCID", "CODPOSTAL"});
  campos += ComPrefixo("CONTATO_", {"FONEPRINC", "FONEALTERNAT", "EMAILPRINC", "EMAILALTERNAT"});
  return {QStringLiteral("Endereço"), QStringLiteral("TabSheetEndereco"), campos};
}

TPaginaDoEnvio PaginaDeDocumentos() {
  QStringList campos = ComPrefixo("DOCUMENTOS_CTPS_", {"NRCTPS", "SERIECTPS", "UFCTPS"});
  campos += ComPrefixo("DOCUMENTOS_RIC_", {"NRRIC", "ORGAOEMISSOR", "DTEXPED"});
  campos += ComPrefixo("DOCUMENTOS_RG_", {"NRRG", "ORGAOEMISSOR", "DTEXPED"});
  campos += ComPrefixo("DOCUMENTOS_RNE_", {"NRRNE", "ORGAOEMISSOR", "DTEXPED"});
  campos += ComPrefixo("DOCUMENTOS_OC_", {"NROC", "ORGAOEMISSOR", "DTEXPED", "DTVALID"});
  campos += ComPrefixo("DOCUMENTOS_CNH_", {"NRREGCNH", "DTEXPED", "UFCNH", "DTVALID", "DTPRIHAB", "CATEGORIACNH"});
  campos << QStringLiteral("CPFTRAB") << QStringLiteral("NISTRAB");
  return {QStringLiteral("Documentos"), QStringLiteral("TabSheetDocumentos"), campos};
}

QString TituloDaColunaDoEnvio(const QString& campo) {
  static const QHash<QString, QString> titulos{
      {"NMTRAB", "Nome"},
      {"CPFTRAB", "CPF"},
      {"NISTRAB", "NIS"},
      {"ESOCIALSTATUS", "Status eSocial"},
      {"TSVCADINI", "Cadastramento Inicial"},
      {"TSVMATRICULA", "Matrícula"},
      {"TSVCODCATEG", "Categoria"},
      {"TSVREMUNERACAOVRSALFX", "Salário Fixo"},
      {"TSVREMUNERACAOUNDSALFIXO", "Unidade do Salário"},
      {"TSVREMUNERACAODSCSALVAR", "Salário Variável"},
      {"TSVNMCARGO", "Nome do Cargo"},
      {"TSVNATATIVIDADE", "Natureza da Atividade"},
      {"TSVOPCFGTS", "Opção FGTS"},
      {"TSVDTOPCFGTS", "Data da Opção FGTS"},
      {"TSVDTINICIO", "Início"},
      {"TSVTRABCEDIDOCATEGORIG", "Cedido: Categoria de Origem"},
      {"TSVTRABCEDIDOCNPJTRABCEDNT", "Cedido: CNPJ do Cedente"},
      {"TSVTRABCEDIDOMATRICCED", "Cedido: Matrícula no Cedente"},
      {"TSVTRABCEDIDOTADMCED", "Cedido: Admissão no Cedente"},
      {"TSVTRABCEDIDOINFONUS", "Cedido: Ônus"},
      {"TSVTRABCEDIDOTPREGPREV", "Cedido: Regime Previdenciário"},
      {"TSVTRABCEDIDOTPREGTRAB", "Cedido: Regime Trabalhista"},
      {"TERMINODTTERM", "Término"},
      {"INFCOMPLLOCTRABGERALTPINSC", "Local: Tipo de Inscrição"},
      {"INFCOMPLLOCTRABGERALNRINSC", "Local: Inscrição"},
      {"INFCOMPLLOCTRABGERALDESCCOMP", "Local: Descrição"},
  };
  const auto titulo = titulos.constFind(campo.toUpper());
  if (titulo != titulos.constEnd()) return *titulo;
  // The school and the integration agent of a trainee.
  static const QList<QPair<QString, QString>> partes{
      {"CNPJINSTENSINO", "CNPJ"}, {"CNPJAGNTINTEG", "CNPJ"}, {"NMRAZAO", "Razão Social"},
      {"DSCLOGRAD", "Logradouro"}, {"NRLOGRAD", "Número"},  {"BAIRRO", "Bairro"},
      {"CEP", "CEP"},            {"CODMUNIC", "Município"}, {"UF", "UF"}};
  for (const auto& [prefixo, nome] :
       {QPair<QString, QString>{"ESTAGINSTENSINO", "Instituição de Ensino"},
        QPair<QString, QString>{"ESTAGAGEINTEGRACAO", "Agente de Integração"}}) {
    if (!campo.startsWith(prefixo, Qt::CaseInsensitive)) continue;
    const QString resto = campo.mid(prefixo.size()).toUpper();
    for (const auto& [sufixo, titulo] : partes)
      if (resto == sufixo) return nome + QStringLiteral(": ") + titulo;
  }
  return campo;
}
