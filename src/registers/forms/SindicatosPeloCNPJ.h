#pragma once

class TCadastroSindicatos;

// The unions register's "Cadastra pelo CNPJ" button and what it runs.
void AcrescentaConsultaCNPJ(TCadastroSindicatos& janela);
