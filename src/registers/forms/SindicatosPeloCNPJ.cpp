/*
 * Adds a button to the unions window that registers a union from its CNPJ and then brings the grid
 * up to date.
 */
#include "registers/forms/SindicatosPeloCNPJ.h"

#include <QPushButton>

#include "database/ModeloDaTabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/forms/CadastroSindicatos.h"
#include "registers/forms/ConsultaCNPJHTML.h"
#include "registers/forms/EscolhaNaTela.h"
#include "foundation/RespostaDoUsuario.h"

void AcrescentaConsultaCNPJ(TCadastroSindicatos& janela) {
  // The click action holds the window by reference, so it must not run after the window is gone.
  // The model is tested for null before it is synchronised.
  QPushButton* botao =
      janela.AcrescentaBotao(QStringLiteral("mBotaoCNPJ"), QStringLiteral("Cadastra pelo \n&CNPJ"), [&janela] {
        CadastraSindicatoPeloCNPJ(kJanelaDeConsultaCNPJ, TextoNaTela(), RespostaDoUsuario(QStringLiteral("N")));
        // The row was written behind the grid's back.
        if (TModeloDaTabela* modelo = janela.mMaisNovoMeuBrowse->Modelo()) modelo->Sincroniza();
      });
  botao->setToolTip(QStringLiteral("Importar da dados pelo CNPJ"));
}
