/*
 * Describes the grid of worker profiles and binds it to the profile table and search cursor of the
 * main data module. Fixed lists turn stored codes into readable choices, while the two event
 * columns look their values up in the event register. The main data module must already exist when
 * the form is constructed, because the lookup columns take the address of one of its cursors
 * there, before any table is opened by this form.
 */
#include "registers/forms/CadastroPerfil1Funcionarios.h"

#include "datamodules/uDMPrincipal.h"

TCadastroPerfil1Funcionarios::TCadastroPerfil1Funcionarios(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroPerfil1Funcionarios"));
  DefineTitulo(QStringLiteral("Perfis de Trabalhadores"));
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("DESCRICAO"), QStringLiteral("Descricao"), TEditorDaColuna::Texto, 240);
  // Acrescenta returns the new column, so the list is assigned to it in the same statement. The
  // field keeps only the digit: "5" is shown as "5 - Por Mes;".
  visao.Acrescenta(QStringLiteral("REMUNERACAOUNDSALFIXO"), QStringLiteral("Tipo de Salario"),
                   TEditorDaColuna::Escolhas, 240)
      .Escolhas = {{QStringLiteral("1"), QStringLiteral("1 - Por Hora;")},
                   {QStringLiteral("2"), QStringLiteral("2 - Por Dia;")},
                   {QStringLiteral("3"), QStringLiteral("3 - Por Semana;")},
                   {QStringLiteral("4"), QStringLiteral("4 - Por Quinzena;")},
                   {QStringLiteral("5"), QStringLiteral("5 - Por Mes;")},
                   {QStringLiteral("6"), QStringLiteral("6 - Por Tarefa;")},
                   {QStringLiteral("7"), QStringLiteral("7 - Não aplicável - salário exclusivamente variável.")}};
  visao.Acrescenta(QStringLiteral("INFOAGNOCIVOGRAUEXP"), QStringLiteral("Grau de Exposição a Agente Nocivo"),
                   TEditorDaColuna::Escolhas, 200)
      .Escolhas = {{QString(), QStringLiteral("(vazio)")},
                   {QStringLiteral("1"), QStringLiteral("1")},
                   {QStringLiteral("2"), QStringLiteral("2")},
                   {QStringLiteral("3"), QStringLiteral("3")},
                   {QStringLiteral("4"), QStringLiteral("4")}};
  // Two passes, one for each event field, so both lookups are set up alike. A further event column
  // needs only another pair here.
  for (const auto& [campo, titulo] : {std::pair{"EVENTOSALARIO", "Evento Salario"},
                                      std::pair{"EVENTOVALETRANSP", "Evento Vale Transp."}}) {
    TColunaDaVisao& evento =
        visao.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo), TEditorDaColuna::Pesquisa, 220);
    // Both columns point to the same cursor, which is not owned by the form and must outlive its
    // use of the view.
    evento.Pesquisa = &DMPrincipal().TabelaPesquisaCadEventos();
    // The lookup is keyed by the event's CODIGO; DESCRICAO is listed beside it so that the user
    // can recognise the event.
    evento.ChaveDaPesquisa = QStringLiteral("CODIGO");
    evento.ColunasDaPesquisa = {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")};
  }
  visao.Acrescenta(QStringLiteral("EVENTOSMENSAIS"), QStringLiteral("Eventos Mensais"), TEditorDaColuna::Texto, 220);
  AcrescentaAuditoria(visao);
  // These checks come after the columns are added, since ColunaDaVisao finds a column by field
  // name and its result is dereferenced without a test. Renaming a field above means renaming it
  // here too.
  ExigeTexto(*ColunaDaVisao(QStringLiteral("CODIGO")), QStringLiteral("Erro: Codigo "));
  ExigeTexto(*ColunaDaVisao(QStringLiteral("DESCRICAO")), QStringLiteral("Erro: Nome "));
}

bool TCadastroPerfil1Funcionarios::AbreTabelasDoModulo() {
  return DMPrincipal().AbreTabelas();
}

TTabela* TCadastroPerfil1Funcionarios::TabelaDoCadastro() { return &DMPrincipal().TabelaCadPerfil1Funcionario(); }

TCursorDeDados* TCadastroPerfil1Funcionarios::PesquisaDoCadastro() {
  return &DMPrincipal().TabelaPesquisaCadPerfil1Funcionario();
}
