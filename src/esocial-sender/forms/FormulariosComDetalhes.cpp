#include "esocial-sender/forms/FormulariosComDetalhes.h"

#include <QBoxLayout>

#include "database/DadosDaTabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "registers/StatusESocial.h"

QList<QPair<QString, QString>> ListaDeDemonstrativos() {
  return {{"N", QStringLiteral("N - Folha Normal")},       {"F", QStringLiteral("F - Férias")},
          {"G", QStringLiteral("G - Pagamento das Férias")}, {"D", QStringLiteral("D - 13ºSalário")},
          {"R", QStringLiteral("R - Rescisao")},           {"P", QStringLiteral("P - Pro Labore")},
          {"A", QStringLiteral("A - Afastamento")},        {"T", QStringLiteral("T - Prestadores de Serviço")},
          {"M", QStringLiteral("M - Adiantamento")}};
}

namespace {

TColunaDaVisao& Coluna(TVisaoDoCadastro& visao, const QString& campo, const QString& titulo, int largura,
                       TEditorDaColuna editor = TEditorDaColuna::Texto, QList<QPair<QString, QString>> lista = {}) {
  TColunaDaVisao& c = AcrescentaColunaDoEvento(visao, campo, titulo, std::move(lista));
  if (c.Escolhas.isEmpty()) c.Editor = editor;
  c.Largura = largura;
  return c;
}

// The header's card: what identifies the event and its worker first.
void Cabecalho(TVisaoDoCadastro& visao, const QString& cpf, const QString& nome) {
  AcrescentaIdentificacaoDoEvento(visao);
  AcrescentaColunaDoEvento(visao, cpf, QStringLiteral("CPF Trabalhador"));
  AcrescentaColunaDoEvento(visao, QStringLiteral("NOMETRABALHADOR"), nome);
  AcrescentaColunaDoEvento(visao, QStringLiteral("INDAPURACAO"), QStringLiteral("Tipo de Apuração"));
  AcrescentaColunaDoEvento(visao, QStringLiteral("PERAPUR"), QStringLiteral("Período de Apuração"));
  AcrescentaColunaDoEvento(visao, QStringLiteral("ESOCIALIDXML"), QStringLiteral("ID XML eSocial "));
}

// The chooser's columns of a header: the worker's CPF (`cpf`), status, name,
// XML identifier (captioned `idXml`), status date, kind of period, operation.
QList<QPair<QString, QString>> EscolhaDeCabecalhos(const QString& cpf, const QString& nome, const QString& idXml) {
  return {{cpf, QStringLiteral("CPF Trabalhador")},
          {"ESOCIALSTATUS", QStringLiteral("Status eSocial")},
          {"NOMETRABALHADOR", nome},
          {"ESOCIALIDXML", idXml},
          {"ESOCIALDATASTATUS", QStringLiteral("Data do Status eSocial ")},
          {"INDAPURACAO", QStringLiteral("Tipo de Apuração")},
          {"OPERACAO", QStringLiteral("Operação eSocial")}};
}

TVisaoDoCadastro Demonstrativos(bool comLista, bool comCategoria) {
  TVisaoDoCadastro v;
  Coluna(v, "DMDEV_IDEDMDEV", QStringLiteral("Identif.da Folha"), 170, TEditorDaColuna::Texto,
         comLista ? ListaDeDemonstrativos() : QList<QPair<QString, QString>>{});
  if (comCategoria) Coluna(v, "DMDEV_CODCATEG", QStringLiteral("Categoria Trab."), 110);
  return v;
}

TVisaoDoCadastro Estabelecimentos(bool desligamento) {
  TVisaoDoCadastro v;
  Coluna(v, "IDEESTLOT_TPINSC", QStringLiteral("Tipo de Inscrição"), 130);
  Coluna(v, "IDEESTLOT_NRINSC", QStringLiteral("Num.de Inscricao"), 130);
  Coluna(v, "IDEESTLOT_CODLOTACAO", QStringLiteral("Cód.Estab./Lotação"), 145);
  if (!desligamento) {
    Coluna(v, "IDEESTLOT_QTDDIASAV", QStringLiteral("Quantidade Dias Trab.Avulso"), 180);
  } else {
    Coluna(v, "IDEESTLOT_INDSIMPLES", QStringLiteral("Indic.Desc.INSS SIMPLES"), 180);
    Coluna(v, "IDEESTLOT_INFOAGNOCIVOGRAUEXP", QStringLiteral("Info.Agente Nocivo"), 145);
  }
  return v;
}

TVisaoDoCadastro Itens() {
  TVisaoDoCadastro v;
  Coluna(v, "ITENSREMUN_CODRUBR", QStringLiteral("Rubrica"), 70);
  Coluna(v, "DSCRUBR", QStringLiteral("Descricao"), 200);
  Coluna(v, "ITENSREMUN_IDETABRUBR", QStringLiteral("Tabela de Rubricas"), 125);
  Coluna(v, "ITENSREMUN_QTDRUBR", QStringLiteral("Quantidade"), 85, TEditorDaColuna::Taxa);
  Coluna(v, "ITENSREMUN_FATORRUBR", QStringLiteral("Fator"), 60, TEditorDaColuna::Taxa);
  Coluna(v, "ITENSREMUN_VRUNIT", QStringLiteral("Vlr.Unitário"), 90, TEditorDaColuna::Moeda);
  Coluna(v, "ITENSREMUN_VRRUBR", QStringLiteral("Vlr.Final"), 90, TEditorDaColuna::Moeda);
  Coluna(v, "ITENSREMUN_INDAPURIR", QStringLiteral("Tipo apuração IRRF"), 135, TEditorDaColuna::Texto,
         {{QString(), QString()},
          {"0", QStringLiteral("0 - Normal")},
          {"1", QStringLiteral("1 - Situação especial de apuração de IR")}});
  Coluna(v, "TPRUBR", QStringLiteral("Tipo"), 45, TEditorDaColuna::Texto, ListaDeValores({"1", "2", "3", "4"}));
  Coluna(v, "NATRUBR", QStringLiteral("Natureza"), 65);
  Coluna(v, "VENCIMENTOS", QStringLiteral("Vencimentos"), 100, TEditorDaColuna::Moeda).Soma = true;
  Coluna(v, "DESCONTOS", QStringLiteral("Descontos"), 100, TEditorDaColuna::Moeda).Soma = true;
  return v;
}

}  // namespace

TeSocialS1200::TeSocialS1200(QWidget* parent)
    : TFormEventoComDetalhes(TTabelaDoESocial::S1200_1, "S-1200", QStringLiteral("Identificação"), parent) {
  setObjectName(QStringLiteral("TeSocialS1200"));
  DefineTitulo(QStringLiteral("S1200 Remuneração"));
  Cabecalho(VisaoDoCadastro(), QStringLiteral("CPFTRAB"), QStringLiteral("Nome do Trabalhador"));
  AcrescentaColunaDoEvento(VisaoDoCadastro(), QStringLiteral("IDETRABALHADOR_INFOMV_INDMV"),
                           QStringLiteral("Movimento"));
  CriaEscolhedor(QStringLiteral("cxGridEscolha1200View1"),
                 EscolhaDeCabecalhos("CPFTRAB", QStringLiteral("Nome do Trabalhador"), QStringLiteral("ID XML")) +
                     QList<QPair<QString, QString>>{{"IDETRABALHADOR_INFOMV_INDMV", QStringLiteral("Movimento")},
                                                    {"ID", QStringLiteral("ID")}},
                 QStringLiteral("IDS1200_1"));

  // Level under level, the items with the most room.
  QBoxLayout& valores = *AcrescentaPagina(QStringLiteral("Valores"), QStringLiteral("TabSheetValores"));
  AcrescentaDetalhe(valores, TTabelaDoESocial::S1200_2, QStringLiteral("cxGridDemonstrativos"),
                    Demonstrativos(true, true));
  AcrescentaDetalhe(valores, TTabelaDoESocial::S1200_3, QStringLiteral("cxGridEstabelecimentos"),
                    Estabelecimentos(false));
  TVisaoDoCadastro matriculas;
  Coluna(matriculas, "REMPERAPUR_MATRICULA", QStringLiteral("Matrícula"), 110);
  Coluna(matriculas, "REMPERAPUR_INDSIMPLES", QStringLiteral("Indic.Desc.INSS SIMPLES"), 180);
  Coluna(matriculas, "REMPERAPUR_INFOAGNOCIVO", QStringLiteral("Info.Agente Nocivo"), 145, TEditorDaColuna::Texto,
         ListaDeValores({"0", "1", "2", "3", "4", "5", "6", "7", "8"}, QStringLiteral(" ")));
  AcrescentaDetalhe(valores, TTabelaDoESocial::S1200_3B, QStringLiteral("cxGridMatriculas"), matriculas);
  AcrescentaDetalhe(valores, TTabelaDoESocial::S1200_4, QStringLiteral("cxGrid2"), Itens(), 4);
  DefineItens(TTabelaDoESocial::S1200_4);
  CriaGravarStatus();
}

TeSocialS1210::TeSocialS1210(QWidget* parent)
    : TFormEventoComDetalhes(TTabelaDoESocial::S1210_1, "S-1210", QStringLiteral("Identificação"), parent) {
  setObjectName(QStringLiteral("TeSocialS1210"));
  DefineTitulo(QStringLiteral("S1210 Pagamentos"));
  Cabecalho(VisaoDoCadastro(), QStringLiteral("CPFBENEF"), QStringLiteral("Nome do Beneficiario"));
  CriaEscolhedor(QStringLiteral("cxGridEscolha1210View1"),
                 EscolhaDeCabecalhos("CPFBENEF", QStringLiteral("Nome do Beneficiario"),
                                     QStringLiteral("ID XML eSocial ")),
                 QStringLiteral("IDS1210_1"));

  TVisaoDoCadastro pagamentos;
  Coluna(pagamentos, "INFOPGTO_DTPGTO", QStringLiteral("Data do Pagamento"), 100, TEditorDaColuna::Data);
  Coluna(pagamentos, "INFOPGTO_TPPGTO", QStringLiteral("Tipo do Pagamento"), 80, TEditorDaColuna::Texto,
         ListaDeValores({"1", "2", "3", "5", "6", "7", "9"}));
  Coluna(pagamentos, "INFOPGTO_PERREF", QStringLiteral("Período de Referência"), 100);
  Coluna(pagamentos, "INFOPGTO_IDEDMDEV", QStringLiteral("Demonstrativo de Pagamento"), 170, TEditorDaColuna::Texto,
         ListaDeDemonstrativos());
  Coluna(pagamentos, "INFOPGTO_VRLIQ", QStringLiteral("Valor Líquido"), 100, TEditorDaColuna::Moeda);
  Coluna(pagamentos, "INFOPGTO_INDRESBR", QStringLiteral("Indicador de Residente no Brasil"), 120,
         TEditorDaColuna::Texto, {{"S", QStringLiteral("Sim")}, {"N", QStringLiteral("Não")}});
  AcrescentaDetalhe(*AcrescentaPagina(QStringLiteral("Valores"), QStringLiteral("TabSheetValores")),
                    TTabelaDoESocial::S1210_2, QStringLiteral("cxGridPagamentos"), pagamentos);

  TVisaoDoCadastro planos;
  Coluna(planos, "CNPJOPER", QStringLiteral("CNPJ Operadora"), 130);
  Coluna(planos, "REGANS", QStringLiteral("Reg.ANS"), 80);
  Coluna(planos, "VLRSAUDETIT", QStringLiteral("Vlr.Pago Pelo Titular"), 120, TEditorDaColuna::Moeda);
  Coluna(planos, "CPFDEP", QStringLiteral("CPF do Dependente"), 110);
  Coluna(planos, "VLRSAUDEDEP", QStringLiteral("Vlr.Pago Pelo Dependente"), 130, TEditorDaColuna::Moeda);
  AcrescentaDetalhe(*AcrescentaPagina(QStringLiteral("Plano de Saude"), QStringLiteral("TabSheetPlanoDeSaude")),
                    TTabelaDoESocial::S1210_3PLANSAUDE, QStringLiteral("cxGridPlanoDeSaude"), planos);
  CriaGravarStatus();
}

TeSocialS2299::TeSocialS2299(QWidget* parent)
    : TFormEventoComDetalhes(TTabelaDoESocial::S2299_1, "S-2299", QStringLiteral("Identificacao"), parent) {
  setObjectName(QStringLiteral("TeSocialS2299"));
  DefineTitulo(QStringLiteral("S2299 Rescisão"));
  Cabecalho(VisaoDoCadastro(), QStringLiteral("CPFTRAB"), QStringLiteral("Nome do Trabalhador"));
  CriaEscolhedor(QStringLiteral("cxGridEscolha2299View1"),
                 EscolhaDeCabecalhos("CPFTRAB", QStringLiteral("Nome do Trabalhador"),
                                     QStringLiteral("ID XML eSocial ")),
                 QStringLiteral("IDS2299_1"));
  // The CPF of a termination waiting to be sent stands out: each row by its own status.
  DefineAparenciaDaLinha(QStringLiteral("CPFTRAB"), [](const TDadosDaTabela& dados, int linha) {
    TAparenciaDaCelula a;
    const int status = dados.IndiceDaColuna(QStringLiteral("ESOCIALSTATUS"));
    const QString valor = status < 0 || linha < 0 ? QString() : dados.Valores(linha).at(status).toString().trimmed();
    a.Negrito = valor == kStatusEsperandoTransmitir || valor == kStatusCriadoParaTransmitir;
    return a;
  });

  QBoxLayout& valores = *AcrescentaPagina(QStringLiteral("Valores"), QStringLiteral("TabSheetValores"));
  AcrescentaDetalhe(valores, TTabelaDoESocial::S2299_2, QStringLiteral("cxGridDemonstrativos"),
                    Demonstrativos(false, false));
  AcrescentaDetalhe(valores, TTabelaDoESocial::S2299_3, QStringLiteral("cxGridEstabelecimentos"),
                    Estabelecimentos(true));
  AcrescentaDetalhe(valores, TTabelaDoESocial::S2299_4, QStringLiteral("cxGrid2"), Itens(), 3);
  DefineItens(TTabelaDoESocial::S2299_4);
}
