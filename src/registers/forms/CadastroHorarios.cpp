#include "registers/forms/CadastroHorarios.h"

#include <QPushButton>

#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"

TCadastroHorarios::TCadastroHorarios(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroHorarios"));
  DefineTitulo(QStringLiteral("Cadastro de Horarios"));
  mBotaoCriarS1050 = AcrescentaBotao(QStringLiteral("mBotaoCriarS1050"), QStringLiteral("Criar S-1050"),
                                     [] { AbreESocial(1050); });
  // The caption stays as the users know it: a shortcut, not a mnemonic.
  mBotaoCriarS1050->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  AcrescentaStatusESocial(visao);
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("DESCRICAO"), QStringLiteral("Descricao do Horario"), TEditorDaColuna::Texto, 220);
  visao.Acrescenta(QStringLiteral("HRENTR"), QStringLiteral("Entrada"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("HRSAIDA"), QStringLiteral("Saida"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("DURJORNADA"), QStringLiteral("Duração da Jornada (em Minutos)"),
                   TEditorDaColuna::Texto, 120);
  visao.Acrescenta(QStringLiteral("PERHORFLEX"), QStringLiteral("Permitida a Flexibilidade"), TEditorDaColuna::Escolhas,
                   110)
      .Escolhas = {{QStringLiteral("S"), QStringLiteral("Sim")}, {QStringLiteral("N"), QStringLiteral("Nao")}};
  visao.Acrescenta(QStringLiteral("TPINTERVALO"), QStringLiteral("Tipo Intervalo"), TEditorDaColuna::Escolhas, 200)
      .Escolhas = {{QStringLiteral("1"), QStringLiteral("1. Intervalo em Horário Fixo;")},
                   {QStringLiteral("2"), QStringLiteral("2. Intervalo em Horário Variável.")}};
  visao.Acrescenta(QStringLiteral("DURINTERVALO"), QStringLiteral("Duração do Intervalo"), TEditorDaColuna::Texto, 110);
  for (const auto& [campo, titulo] : {std::pair{"INIINTERVALO", "Inicio Intervalo"},
                                      std::pair{"TERMINTERVALO", "Termino Intervalo"}})
    visao.Acrescenta(QString::fromUtf8(campo), QString::fromUtf8(titulo), TEditorDaColuna::Mascara, 100).Mascara =
        QStringLiteral("!90:00;1;_");
  AcrescentaValidade(visao);
  AcrescentaOcultasESocial(visao);
  AcrescentaAuditoria(visao);
}

bool TCadastroHorarios::AbreTabelasDoModulo() { return ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas(); }

TTabela* TCadastroHorarios::TabelaDoCadastro() { return &DMDaEmpresa().TabelaCadHorarios(); }

TCursorDeDados* TCadastroHorarios::PesquisaDoCadastro() { return &DMDaEmpresa().TabelaPesquisaCadHorarios(); }
