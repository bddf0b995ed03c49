#include "registers/forms/SindicatosPeloCNPJ.h"

#include <QPushButton>

#include "database/ModeloDaTabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/forms/CadastroSindicatos.h"
#include "registers/forms/ConsultaCNPJHTML.h"

void AcrescentaConsultaCNPJ(TCadastroSindicatos& janela) {
  QPushButton* botao = janela.AcrescentaBotao(QStringLiteral("mBotaoCNPJ"), QStringLiteral("Cadastra pelo \n&CNPJ"),
                                              [&janela] {
                                                CadastraSindicatoPeloCNPJ(kJanelaDeConsultaCNPJ);
                                                // The row was written behind the grid's back.
                                                if (TModeloDaTabela* modelo = janela.mMaisNovoMeuBrowse->Modelo())
                                                  modelo->Sincroniza();
                                              });
  botao->setToolTip(QStringLiteral("Importar da dados pelo CNPJ"));
}
