#include "registers/forms/CadastroLotacTributarias.h"

#include <QPushButton>

#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "database/TabelasDeCodigos.h"

TCadastroLotacTributarias::TCadastroLotacTributarias(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroLotacTributarias"));
  DefineTitulo(QStringLiteral("Cadastro de Lotações Tributárias"));
  mBotaoCriarS1020 = AcrescentaBotao(QStringLiteral("mBotaoCriarS1020"), QStringLiteral("Criar S-1020"),
                                     [] { AbreESocial(1020); });
  // The caption stays as the users know it: a shortcut, not a mnemonic.
  mBotaoCriarS1020->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  const QList<QPair<QString, QString>> cnpjOuCpf = {{QStringLiteral("1"), QStringLiteral("1 CNPJ")},
                                                    {QStringLiteral("2"), QStringLiteral("2 CPF")}};
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  AcrescentaStatusESocial(visao);
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("DESCRICAO"), QStringLiteral("Nome"), TEditorDaColuna::Texto, 220);
  visao.Acrescenta(QStringLiteral("TIPOLOTACAO"), QStringLiteral("Tipo de Lotação"), TEditorDaColuna::Escolhas, 260);
  visao.Acrescenta(QStringLiteral("TPINSC"), QStringLiteral("Tipo Identificação"), TEditorDaColuna::Escolhas, 160)
      .Escolhas = {{QStringLiteral("1"), QStringLiteral("1 CNPJ")},
                   {QStringLiteral("2"), QStringLiteral("2 CPF")},
                   {QStringLiteral("3"), QStringLiteral("3 CAEPF (Cadastro de Atividade Econômica de Pessoa Física)")},
                   {QStringLiteral("4"), QStringLiteral("4 CNO (Cadastro Nacional de Obra)")}};
  visao.Acrescenta(QStringLiteral("INSCRI"), QStringLiteral("CNPJ/CPF/CNO"), TEditorDaColuna::Texto, 150);
  visao.Acrescenta(QStringLiteral("FPAS"), QStringLiteral("FPAS"), TEditorDaColuna::Texto, 60);
  visao.Acrescenta(QStringLiteral("CODTERCEIROS"), QStringLiteral("Cod.Terceiros"), TEditorDaColuna::Texto, 90);
  AcrescentaValidade(visao, QStringLiteral("Fim Validade"));
  visao.Acrescenta(QStringLiteral("CODTERCSSUSP"), QStringLiteral("Cod.Terc. Recolhimento Suspenso"),
                   TEditorDaColuna::Texto, 150);
  visao.Acrescenta(QStringLiteral("TPINSCCONTRAT"), QStringLiteral("Tipo Identif.do Contratante"),
                   TEditorDaColuna::Escolhas, 140)
      .Escolhas = cnpjOuCpf;
  visao.Acrescenta(QStringLiteral("INSCRICONTRAT"), QStringLiteral("Inscrição do Contratante"), TEditorDaColuna::Texto,
                   150);
  visao.Acrescenta(QStringLiteral("TPINSCPROP"), QStringLiteral("Tipo Identif.do Proprietario"),
                   TEditorDaColuna::Escolhas, 140)
      .Escolhas = cnpjOuCpf;
  visao.Acrescenta(QStringLiteral("INSCRIPROP"), QStringLiteral("Inscrição do Proprietario"), TEditorDaColuna::Texto,
                   150);
  AcrescentaOcultasESocial(visao);
  AcrescentaAuditoria(visao);
}

QStringList TCadastroLotacTributarias::ArquivosDeCodigos() const { return {kTabelaTiposDeLotacao}; }

bool TCadastroLotacTributarias::AbreTabelasDoModulo() { return ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas(); }

TTabela* TCadastroLotacTributarias::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadLotacaoTribut(); }

TCursorDeDados* TCadastroLotacTributarias::PesquisaDoCadastro() {
  return &DMDaEmpresa().TabelaPesquisaCadLotacaoTribut();
}

void TCadastroLotacTributarias::PreencheEscolhas() {
  ColunaDaVisao(QStringLiteral("TIPOLOTACAO"))->Escolhas = EscolhasDasLinhas(LinhasDoArquivo(kTabelaTiposDeLotacao));
}
